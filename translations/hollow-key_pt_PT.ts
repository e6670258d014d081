<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de Licença de Software</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a palavra-passe atual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(example: password: &amp;quot;riverDelta&amp;quot; hint: &amp;quot;water&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Procure escolher uma palavra ou expressão suficientemente clara para o fazer lembrar, mas suficientemente &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;vaga para que ninguém consiga adivinhar a sua palavra-passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exemplo: palavra-passe: &amp;quot;riverDelta&amp;quot; sugestão: &amp;quot;água&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize algarismos e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>Não foi possível guardar a sugestão da palavra-passe: o ficheiro de definições não pode ser escrito.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>A ligação ao servidor remoto excedeu o tempo limite</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair o(s) ficheiro(s):</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduza um nome para a nova pasta:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome indicado. Indique um nome de pasta diferente e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Introduza um novo nome:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome indicado. Tente novamente.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Pretende mesmo eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Pretende mesmo remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação de ficheiro</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 é ou contém um cofre ou as definições do programa e não pode ser copiado nem movido.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>Não é possível colocar ficheiros em %1: encontra-se dentro de um cofre ou das definições do programa.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 já contém um ficheiro com o nome &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Isto pode dever-se a uma restrição do sistema de ficheiros da unidade flash USB ou a unidade está cheia.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 não consegue extrair alguns dos itens selecionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 não consegue criar uma pasta no caminho indicado.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro &apos;%1&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 não é um ficheiro nem uma pasta e não pode ser copiado.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Não foi possível copiar o ficheiro %1 para %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre; pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre; pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregar o cofre. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>A aplicação não consegue abrir o ficheiro porque não encontra nenhum editor para este tipo de ficheiro.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Este ficheiro já está aberto ou em utilização. O erro é: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome de um ficheiro</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cofre danificado!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Foram detetados danos no cofre. Pretende tentar reparar o cofre agora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar agora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar mais tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Remover ficheiros órfãos</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Proteção do cofre: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>livres no disco de</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Só é possível adicionar a um cofre ficheiros deste computador. Os seguintes foram omitidos:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>não é possível mover</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Já está a decorrer uma transferência.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Só são transferidos endereços HTTPS.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>O endereço não indica nenhum ficheiro.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Não existe uma pasta privada para a transferência.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>A verificação da assinatura da transferência falhou.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>A transferência falhou: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Demasiados redirecionamentos.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Redirecionamento para um endereço que não é HTTPS recusado.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuração de atualizações</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Esta cópia do programa não está a ser executada a partir da respetiva unidade e não pode instalar uma atualização.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Não foi possível instalar o processo.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Não foi possível atualizar a aplicação.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação irá agora aplicar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Não foi possível guardar estes cofres: %1. Permanecem abertos e as alterações serão escritas assim que possível.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Não foi possível guardar estes cofres: %1. Se sair agora, as alterações mais recentes perder-se-ão. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de tentar iniciar sessão novamente.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Sugestão da palavra-passe</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Falha ao ler o ficheiro dos sistemas de ficheiros (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da unidade flash não foi encontrado. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>Não foi possível carregar o cofre %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida não é válida. Tente novamente.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Não foi possível alterar a palavra-passe: não é possível escrever a lista de cofres. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Não foi possível alterar a palavra-passe: não é possível escrever o ficheiro de chave do cofre. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 atingiu a data de expiração. Recomenda-se que altere a palavra-passe com frequência para garantir o nível de segurança mais elevado. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 não encontra uma pasta para os seus ficheiros.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 já está em execução.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrato de Licença de Utilizador Final</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Certifique-se de que a unidade flash está formatada e não está protegida contra escrita.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 não pode continuar porque já existe um cofre na unidade flash. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na unidade flash. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Não foi encontrado nenhum ficheiro de índice para este cofre. Execute a reparação!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta para este cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Criar palavra-passe</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Não foi possível escrever a lista de cofres.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para incluir na cópia de segurança, pois o cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>A cópia de segurança do cofre %1 falhou; não foi mantida nenhuma cópia de segurança. Verifique se é possível escrever na localização das cópias de segurança e se esta tem espaço livre suficiente.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A criar cópia de segurança...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não existe nenhum ficheiro de cópia de segurança na localização das cópias de segurança</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 não pode continuar porque a unidade USB utilizada foi removida. Clique em OK para sair do %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opções</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>A obter a lista de ficheiros a sincronizar...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Escolha uma pasta com a qual sincronizar esta pasta:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriedades da pasta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriedades do cofre</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Não é possível criar um cofre na pasta de definições do programa. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>A pasta selecionada pertence a outro cofre. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>A pasta selecionada já contém um cofre. Utilize Adicionar cofre existente para o adicionar.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>A pasta selecionada não está vazia. Pretende criar o cofre nela?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecione uma localização para o novo cofre:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome indicado. Indique um nome de cofre diferente e tente novamente.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta do(s) seu(s) cofre(s) existente(s):</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>A pasta selecionada não contém nenhum cofre.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Já existe um cofre com o nome indicado. Indique um nome de cofre diferente e tente novamente.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Já existe um cofre com o mesmo nome.
Introduza um novo nome</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Introduza um nome de cofre válido.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>não é possível ler o cofre.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Pretende mesmo remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>O pacote não indica o que contém.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>O pacote destina-se a outro sistema.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>O pacote não é uma atualização.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>O pacote não é um pacote de instalação.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Esta versão é mais antiga do que a que tem.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Já tem esta versão.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>O pacote está incompleto.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>A versão deste programa é desconhecida.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>O pacote contém um nome de ficheiro não permitido.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Não foi possível descompactar o pacote na pasta temporária.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>O pacote está danificado.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>O pacote de atualização é demasiado grande.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>A assinatura do pacote não é válida.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>O pacote não tem assinatura.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>Não foi possível encontrar o cofre %1 em %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Nenhum navegador web conseguiu abrir a página de suporte. Pode visitá-la em %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Estes ficheiros não existem e foram deixados de fora:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>A unidade que contém %1 foi removida.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Os meus ficheiros protegidos</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar ficheiro(s) em</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova unidade flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para pasta...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Abrir com o Explorador</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Fazer cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Fazer cópia de segurança dos dados do cofre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar dados do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Adicionar par de sincronização</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado da sincronização</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Controlo de versões</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obter suporte online...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Utilize carateres ingleses</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>não é possível mover</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>A aplicação não consegue adicionar mais ficheiros porque o disco do cofre está cheio.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar referência do ficheiro</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicione um cofre aqui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicione um ficheiro ou crie uma pasta aqui</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unidade flash</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Nome de item inválido.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome de classe inválido no arquivo.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>O carácter &quot;%1&quot; (U+%2) não pode ser usado numa palavra-passe.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente orienta-o ao longo do processo de configuração de uma nova unidade flash autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB na lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O Hollowkey está a transferir e a copiar dados para tornar a sua unidade flash USB portátil. Este processo pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir ficheiros de configuração</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a unidade flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Pode agora fechar este assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Esta unidade já contém uma pasta de cofre &quot;VYRQuillbox&quot; e não pode ser transformada numa nova unidade portátil. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>O pacote de instalação não contém o programa.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Não foi possível copiar o programa para a unidade.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = tempo limite desativado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação da eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES de 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES de 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Localização de montagem</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidade</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Pasta Favoritos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias de segurança a manter:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Localização das cópias de segurança</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados de aplicações</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os meus documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançadas</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Ativar esta opção permite ao utilizador alterar a palavra-passe de um cofre individual.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ativar a opção de palavra-passe própria por cofre</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>repor palavra-passe memorizada</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botão apaga a palavra-passe memorizada que é proposta no ecrã de início de sessão</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se esta opção estiver selecionada, a aplicação será iniciada sempre que iniciar sessão</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Tem de reiniciar a aplicação para que estas alterações entrem em vigor</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Bem-vindo ao assistente de restauro.&lt;/b&gt;&lt;br/&gt;Este assistente orienta-o ao longo do processo de restauro dos dados atuais a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir do ficheiro de cópia de segurança e clique em &apos;Seguinte&apos; para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Selecione a cópia de segurança a restaurar e clique em &apos;Seguinte&apos; para continuar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia de segurança selecionada não está disponível. &lt;/p&gt;&lt;p&gt;Existe uma cópia da chave na cópia de segurança, mas está protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe que estava em uso quando a cópia de segurança foi efetuada e clique em &apos;Seguinte&apos; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Introduziu uma palavra-passe incorreta. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Volte atrás e tente novamente.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em &apos;Restaurar&apos;, todos os dados do cofre selecionado serão substituídos pelos dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em &apos;Anterior&apos; se for necessário alterar algo antes de continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>A restaurar os dados da cópia de segurança.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Não existem outros ficheiros de cópia de segurança disponíveis.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;Pode agora fechar este assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Ao clicar em &apos;Restaurar&apos;, todos os dados do cofre selecionado serão substituídos pelos dados da cópia de segurança.

Clique em &apos;Anterior&apos; se for necessário alterar algo antes de continuar.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Cofre a substituir: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Não existe nenhum cofre para onde restaurar esta cópia de segurança.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>O cofre a restaurar não foi encontrado.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Não foi possível restaurar a cópia de segurança. O cofre ficou como estava.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>A cópia de segurança foi copiada, mas não foi possível carregar o cofre restaurado. Experimente reparar o cofre.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Selecione o cofre a substituir</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Escolha o cofre a substituir:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Crie ou adicione primeiro um cofre.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>O ficheiro de versão &quot;version.dat&quot; está em falta ou danificado.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>O ficheiro de chave &quot;keychain.dat&quot; está em falta, danificado ou não contém a chave do cofre.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>Não é possível ler o índice &quot;index.dat&quot;.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o índice da pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>O ficheiro de dados de &quot;%1&quot; está em falta.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>O ficheiro de dados de &quot;%1&quot; não tem o comprimento indicado pelo índice.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>O ficheiro de dados de &quot;%1&quot; não pode ser lido com a chave da cópia de segurança.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>O ficheiro de informação &quot;vaultinfo.dat&quot; está em falta ou danificado.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>A cópia de segurança está danificada e não pode ser restaurada.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>O cofre foi deixado como estava.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecione abaixo um ficheiro a restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1
Está a utilizar o %1 %2. De momento, não existem atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>O controlo de versões tem de atualizar as informações de %1 ficheiro(s).</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>As informações de versões estão atualizadas.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Existem %1 ficheiro(s) a sincronizar.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar agora a sincronização dos ficheiros.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>O ficheiro de dados de %1 está danificado: contém %2 dos seus %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para leitura
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para escrita
Erro: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>O ficheiro de dados de %1 não lhe pertence ou está danificado: contém %2 bytes quando se esperavam %3. Nada foi extraído.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>O ficheiro [%1] não é válido e não pode ser aberto nem desencriptado.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>O ficheiro pode estar danificado ou ter sido adulterado.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Pode eliminar a referência do ficheiro ou verificar se a unidade está ligada e tentar novamente.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 é uma ligação. Nada é extraído através de uma ligação.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Não é possível criar a pasta %1
Erro: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>O ficheiro [%1] está bloqueado.
Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>O item do cofre de %1 já não existe; as alterações não foram guardadas.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>A atualizar as informações da pasta</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo estimado para concluir:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>A pasta selecionada contém a pasta do próprio cofre ou encontra-se dentro dela e não pode ser sincronizada com o cofre. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>A pasta selecionada contém a pasta de definições do programa e não pode ser sincronizada com o cofre. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>A pasta %1 não é sincronizada: contém a pasta do próprio cofre ou a pasta de definições do programa, ou encontra-se dentro de uma delas.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>A sincronizar o cofre %1 de %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>A sincronização foi concluída com êxito.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>A reparação foi concluída com êxito.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmação da eliminação de ficheiros</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a minha escolha e não voltar a perguntar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Alterados em ambos os lados, ambas as versões mantidas: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Cofre </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> (estado da sincronização)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>A atualizar...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Itens a copiar do cofre para o disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Itens a copiar do disco para o cofre:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Itens a eliminar do disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Itens a eliminar do cofre:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>O cofre está sincronizado</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto simples</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Não foi possível guardar a definição do teclado: o ficheiro de definições não pode ser escrito.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versão do cofre:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar cofre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Não foi possível guardar a palavra-passe do cofre.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>A palavra-passe do cofre foi guardada.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Pretende atualizar o cofre para a versão mais recente?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Não é possível ler uma pasta do cofre. O cofre não foi reparado e nada foi alterado.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Não foi possível recuperar: %1 nomes, %2 datas de modificação, %3 pastas vazias.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(example: password: &amp;quot;riverDelta&amp;quot; hint: &amp;quot;water&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Procure escolher uma palavra ou expressão suficientemente clara para o fazer lembrar, mas suficientemente &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;vaga para que ninguém consiga adivinhar a sua palavra-passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exemplo: palavra-passe: &amp;quot;riverDelta&amp;quot; sugestão: &amp;quot;água&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize algarismos e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de Licença de Utilizador Final</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;END USER LICENSE AGREEMENT FOR VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANT: PLEASE READ THIS AGREEMENT CAREFULLY BEFORE YOU DOWNLOAD, INSTALL OR USE THE SOFTWARE. DO NOT DOWNLOAD, INSTALL OR USE THE SOFTWARE UNTIL YOU HAVE READ AND ACCEPTED THE TERMS OF THIS AGREEMENT. BY TICKING &amp;quot;I accept the license terms&amp;quot; AND PRESSING &amp;quot;Next&amp;quot; YOU AGREE TO BE BOUND BY THEM.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; means the VYR Quillbox lite program, its encryption engine, its documentation and every update of it that the Licensor makes available to you, in whatever form it is supplied.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARE LICENCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Subject to the terms of this Agreement, the Licensor grants you a non-exclusive, non-transferable licence to install and use one copy of the Software on a removable storage device or computer that you own or control, for your own personal or internal business purposes.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICTIONS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You may not copy the Software except as expressly allowed here, and you may not rent, lease, lend, sublicense, modify, translate, reverse engineer, decompile or disassemble the Software, except to the extent that applicable law expressly permits it despite this limitation. You may not remove or change any proprietary notices of the Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. DISCLAIMER OF WARRANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;THE SOFTWARE IS PROVIDED &quot;AS IS&quot; WITHOUT WARRANTY OF ANY KIND. TO THE MAXIMUM EXTENT PERMITTED BY LAW, THE LICENSOR DISCLAIMS ALL WARRANTIES, EXPRESS OR IMPLIED, INCLUDING THE IMPLIED WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NON-INFRINGEMENT. You are responsible for keeping your password and for keeping copies of your data: data encrypted with a forgotten password cannot be recovered.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITATION OF LIABILITY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;TO THE MAXIMUM EXTENT PERMITTED BY LAW, IN NO EVENT SHALL THE LICENSOR OR ITS SUPPLIERS BE LIABLE FOR ANY LOSS OF DATA, LOSS OF PROFITS OR ANY INDIRECT, INCIDENTAL, SPECIAL OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE USE OF OR INABILITY TO USE THE SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGES. THE LICENSOR&apos;S ENTIRE LIABILITY SHALL NOT EXCEED THE AMOUNT YOU PAID FOR THE SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. RESTRICTED RIGHTS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software is commercial computer software. Use, duplication or disclosure by a government is subject to the restrictions that apply to commercial computer software under the applicable regulations.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You may transfer the Software together with the storage device on which it was supplied to another user, provided that you keep no copy and that the recipient accepts the terms of this Agreement.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. TERMINATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This Agreement is effective until terminated. It terminates automatically if you fail to comply with any of its terms. Upon termination you must stop using the Software and destroy all copies of it. Your encrypted data remains yours.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. HIGH-RISK ACTIVITIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software is not fault-tolerant and is not designed or intended for use in hazardous environments requiring fail-safe performance, such as the operation of nuclear facilities, aircraft navigation or communication systems, air traffic control or life-support machines, where a failure of the Software could lead to death, personal injury or severe physical or environmental damage.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPEN-SOURCE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software contains components licensed under open-source licences, among them the OpenSSL cryptographic library and the Qt toolkit. Those components are governed by their own licences, which are reproduced below or supplied with the Software; nothing in this Agreement limits your rights under those licences.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. GENERAL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This Agreement is the entire agreement between you and the Licensor about the Software. If any provision is held unenforceable, the remaining provisions stay in full force. A waiver of any term is not a waiver of any other term or of the same term at another time.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATO DE LICENÇA DE UTILIZADOR FINAL DO VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEIA ATENTAMENTE ESTE CONTRATO ANTES DE TRANSFERIR, INSTALAR OU UTILIZAR O SOFTWARE. NÃO TRANSFIRA, INSTALE NEM UTILIZE O SOFTWARE ANTES DE TER LIDO E ACEITE OS TERMOS DESTE CONTRATO. AO ASSINALAR &amp;quot;Aceito os termos da licença&amp;quot; E PREMIR &amp;quot;Seguinte&amp;quot;, ACEITA FICAR VINCULADO AOS MESMOS.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; designa o programa VYR Quillbox lite, o respetivo motor de encriptação, a respetiva documentação e todas as atualizações do mesmo que o Licenciante lhe disponibilize, independentemente da forma em que sejam fornecidos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENÇA DE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sujeito aos termos deste Contrato, o Licenciante concede-lhe uma licença não exclusiva e intransmissível para instalar e utilizar uma cópia do Software num dispositivo de armazenamento amovível ou num computador que lhe pertença ou que esteja sob o seu controlo, para os seus fins pessoais ou empresariais internos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRIÇÕES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Não pode copiar o Software, exceto nos termos aqui expressamente permitidos, nem pode alugar, locar, emprestar, sublicenciar, modificar, traduzir, efetuar engenharia inversa, descompilar ou desmontar o Software, exceto na medida em que a legislação aplicável o permita expressamente, não obstante esta limitação. Não pode remover nem alterar quaisquer avisos de propriedade do Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXCLUSÃO DE GARANTIAS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O SOFTWARE É FORNECIDO &quot;TAL COMO ESTÁ&quot;, SEM GARANTIA DE QUALQUER TIPO. NA MEDIDA MÁXIMA PERMITIDA POR LEI, O LICENCIANTE EXCLUI TODAS AS GARANTIAS, EXPRESSAS OU IMPLÍCITAS, INCLUINDO AS GARANTIAS IMPLÍCITAS DE COMERCIABILIDADE, ADEQUAÇÃO A UM FIM ESPECÍFICO E NÃO VIOLAÇÃO. É responsável por guardar a sua palavra-passe e por manter cópias dos seus dados: os dados encriptados com uma palavra-passe esquecida não podem ser recuperados.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITAÇÃO DE RESPONSABILIDADE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;NA MEDIDA MÁXIMA PERMITIDA POR LEI, EM CASO ALGUM O LICENCIANTE OU OS SEUS FORNECEDORES SERÃO RESPONSÁVEIS POR QUALQUER PERDA DE DADOS, PERDA DE LUCROS OU QUAISQUER DANOS INDIRETOS, ACIDENTAIS, ESPECIAIS OU CONSEQUENCIAIS DECORRENTES DA UTILIZAÇÃO OU DA IMPOSSIBILIDADE DE UTILIZAÇÃO DO SOFTWARE, MESMO QUE TENHAM SIDO AVISADOS DA POSSIBILIDADE DE TAIS DANOS. A RESPONSABILIDADE TOTAL DO LICENCIANTE NÃO EXCEDERÁ O MONTANTE QUE PAGOU PELO SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DIREITOS RESTRITOS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software é software informático comercial. A utilização, reprodução ou divulgação por uma entidade governamental está sujeita às restrições aplicáveis ao software informático comercial ao abrigo da regulamentação aplicável.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSMISSÃO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pode transmitir o Software, juntamente com o dispositivo de armazenamento em que foi fornecido, a outro utilizador, desde que não conserve nenhuma cópia e que o destinatário aceite os termos deste Contrato.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RESCISÃO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato vigora até ser rescindido. Cessa automaticamente se não cumprir qualquer um dos seus termos. Após a rescisão, deve deixar de utilizar o Software e destruir todas as cópias do mesmo. Os seus dados encriptados continuam a pertencer-lhe.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ATIVIDADES DE ALTO RISCO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software não é tolerante a falhas e não foi concebido nem se destina a ser utilizado em ambientes perigosos que exijam um funcionamento à prova de falhas, como a operação de instalações nucleares, sistemas de navegação ou de comunicação de aeronaves, controlo de tráfego aéreo ou máquinas de suporte de vida, em que uma falha do Software possa causar a morte, lesões pessoais ou danos físicos ou ambientais graves.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE DE CÓDIGO ABERTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software contém componentes licenciados ao abrigo de licenças de código aberto, entre os quais a biblioteca criptográfica OpenSSL e o toolkit Qt. Esses componentes regem-se pelas respetivas licenças, que são reproduzidas abaixo ou fornecidas com o Software; nada neste Contrato limita os seus direitos ao abrigo dessas licenças.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSIÇÕES GERAIS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato constitui o acordo integral entre si e o Licenciante relativamente ao Software. Se alguma disposição for considerada inexequível, as restantes disposições permanecem em pleno vigor. A renúncia a qualquer termo não constitui renúncia a qualquer outro termo nem ao mesmo termo noutra ocasião.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;END USER LICENSE AGREEMENT FOR THE VYR PRODUCT FAMILY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANT: PLEASE READ THIS AGREEMENT CAREFULLY BEFORE YOU DOWNLOAD, INSTALL OR USE THE SOFTWARE. DO NOT DOWNLOAD, INSTALL OR USE THE SOFTWARE UNTIL YOU HAVE READ AND ACCEPTED THE TERMS OF THIS AGREEMENT. BY TICKING &amp;quot;I accept the license terms&amp;quot; AND PRESSING &amp;quot;Next&amp;quot; YOU AGREE TO BE BOUND BY THEM.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; means the the VYR product family program, its encryption engine, its documentation and every update of it that the Licensor makes available to you, in whatever form it is supplied.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARE LICENCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Subject to the terms of this Agreement, the Licensor grants you a non-exclusive, non-transferable licence to install and use one copy of the Software on a removable storage device or computer that you own or control, for your own personal or internal business purposes.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICTIONS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You may not copy the Software except as expressly allowed here, and you may not rent, lease, lend, sublicense, modify, translate, reverse engineer, decompile or disassemble the Software, except to the extent that applicable law expressly permits it despite this limitation. You may not remove or change any proprietary notices of the Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. DISCLAIMER OF WARRANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;THE SOFTWARE IS PROVIDED &quot;AS IS&quot; WITHOUT WARRANTY OF ANY KIND. TO THE MAXIMUM EXTENT PERMITTED BY LAW, THE LICENSOR DISCLAIMS ALL WARRANTIES, EXPRESS OR IMPLIED, INCLUDING THE IMPLIED WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NON-INFRINGEMENT. You are responsible for keeping your password and for keeping copies of your data: data encrypted with a forgotten password cannot be recovered.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITATION OF LIABILITY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;TO THE MAXIMUM EXTENT PERMITTED BY LAW, IN NO EVENT SHALL THE LICENSOR OR ITS SUPPLIERS BE LIABLE FOR ANY LOSS OF DATA, LOSS OF PROFITS OR ANY INDIRECT, INCIDENTAL, SPECIAL OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE USE OF OR INABILITY TO USE THE SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGES. THE LICENSOR&apos;S ENTIRE LIABILITY SHALL NOT EXCEED THE AMOUNT YOU PAID FOR THE SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. RESTRICTED RIGHTS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software is commercial computer software. Use, duplication or disclosure by a government is subject to the restrictions that apply to commercial computer software under the applicable regulations.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You may transfer the Software together with the storage device on which it was supplied to another user, provided that you keep no copy and that the recipient accepts the terms of this Agreement.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. TERMINATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This Agreement is effective until terminated. It terminates automatically if you fail to comply with any of its terms. Upon termination you must stop using the Software and destroy all copies of it. Your encrypted data remains yours.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. HIGH-RISK ACTIVITIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software is not fault-tolerant and is not designed or intended for use in hazardous environments requiring fail-safe performance, such as the operation of nuclear facilities, aircraft navigation or communication systems, air traffic control or life-support machines, where a failure of the Software could lead to death, personal injury or severe physical or environmental damage.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPEN-SOURCE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The Software contains components licensed under open-source licences, among them the OpenSSL cryptographic library and the Qt toolkit. Those components are governed by their own licences, which are reproduced below or supplied with the Software; nothing in this Agreement limits your rights under those licences.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. GENERAL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This Agreement is the entire agreement between you and the Licensor about the Software. If any provision is held unenforceable, the remaining provisions stay in full force. A waiver of any term is not a waiver of any other term or of the same term at another time.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATO DE LICENÇA DE UTILIZADOR FINAL DA FAMÍLIA DE PRODUTOS VYR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEIA ATENTAMENTE ESTE CONTRATO ANTES DE TRANSFERIR, INSTALAR OU UTILIZAR O SOFTWARE. NÃO TRANSFIRA, INSTALE NEM UTILIZE O SOFTWARE ANTES DE TER LIDO E ACEITE OS TERMOS DESTE CONTRATO. AO ASSINALAR &amp;quot;Aceito os termos da licença&amp;quot; E PREMIR &amp;quot;Seguinte&amp;quot;, ACEITA FICAR VINCULADO AOS MESMOS.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; designa o programa da família de produtos VYR, o respetivo motor de encriptação, a respetiva documentação e todas as atualizações do mesmo que o Licenciante lhe disponibilize, independentemente da forma em que sejam fornecidos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENÇA DE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sujeito aos termos deste Contrato, o Licenciante concede-lhe uma licença não exclusiva e intransmissível para instalar e utilizar uma cópia do Software num dispositivo de armazenamento amovível ou num computador que lhe pertença ou que esteja sob o seu controlo, para os seus fins pessoais ou empresariais internos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRIÇÕES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Não pode copiar o Software, exceto nos termos aqui expressamente permitidos, nem pode alugar, locar, emprestar, sublicenciar, modificar, traduzir, efetuar engenharia inversa, descompilar ou desmontar o Software, exceto na medida em que a legislação aplicável o permita expressamente, não obstante esta limitação. Não pode remover nem alterar quaisquer avisos de propriedade do Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXCLUSÃO DE GARANTIAS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O SOFTWARE É FORNECIDO &quot;TAL COMO ESTÁ&quot;, SEM GARANTIA DE QUALQUER TIPO. NA MEDIDA MÁXIMA PERMITIDA POR LEI, O LICENCIANTE EXCLUI TODAS AS GARANTIAS, EXPRESSAS OU IMPLÍCITAS, INCLUINDO AS GARANTIAS IMPLÍCITAS DE COMERCIABILIDADE, ADEQUAÇÃO A UM FIM ESPECÍFICO E NÃO VIOLAÇÃO. É responsável por guardar a sua palavra-passe e por manter cópias dos seus dados: os dados encriptados com uma palavra-passe esquecida não podem ser recuperados.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITAÇÃO DE RESPONSABILIDADE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;NA MEDIDA MÁXIMA PERMITIDA POR LEI, EM CASO ALGUM O LICENCIANTE OU OS SEUS FORNECEDORES SERÃO RESPONSÁVEIS POR QUALQUER PERDA DE DADOS, PERDA DE LUCROS OU QUAISQUER DANOS INDIRETOS, ACIDENTAIS, ESPECIAIS OU CONSEQUENCIAIS DECORRENTES DA UTILIZAÇÃO OU DA IMPOSSIBILIDADE DE UTILIZAÇÃO DO SOFTWARE, MESMO QUE TENHAM SIDO AVISADOS DA POSSIBILIDADE DE TAIS DANOS. A RESPONSABILIDADE TOTAL DO LICENCIANTE NÃO EXCEDERÁ O MONTANTE QUE PAGOU PELO SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DIREITOS RESTRITOS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software é software informático comercial. A utilização, reprodução ou divulgação por uma entidade governamental está sujeita às restrições aplicáveis ao software informático comercial ao abrigo da regulamentação aplicável.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSMISSÃO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pode transmitir o Software, juntamente com o dispositivo de armazenamento em que foi fornecido, a outro utilizador, desde que não conserve nenhuma cópia e que o destinatário aceite os termos deste Contrato.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RESCISÃO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato vigora até ser rescindido. Cessa automaticamente se não cumprir qualquer um dos seus termos. Após a rescisão, deve deixar de utilizar o Software e destruir todas as cópias do mesmo. Os seus dados encriptados continuam a pertencer-lhe.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ATIVIDADES DE ALTO RISCO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software não é tolerante a falhas e não foi concebido nem se destina a ser utilizado em ambientes perigosos que exijam um funcionamento à prova de falhas, como a operação de instalações nucleares, sistemas de navegação ou de comunicação de aeronaves, controlo de tráfego aéreo ou máquinas de suporte de vida, em que uma falha do Software possa causar a morte, lesões pessoais ou danos físicos ou ambientais graves.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE DE CÓDIGO ABERTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O Software contém componentes licenciados ao abrigo de licenças de código aberto, entre os quais a biblioteca criptográfica OpenSSL e o toolkit Qt. Esses componentes regem-se pelas respetivas licenças, que são reproduzidas abaixo ou fornecidas com o Software; nada neste Contrato limita os seus direitos ao abrigo dessas licenças.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSIÇÕES GERAIS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato constitui o acordo integral entre si e o Licenciante relativamente ao Software. Se alguma disposição for considerada inexequível, as restantes disposições permanecem em pleno vigor. A renúncia a qualquer termo não constitui renúncia a qualquer outro termo nem ao mesmo termo noutra ocasião.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update check&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This application periodically contacts a server on the Internet to find out whether a newer version is available. Only the program version, the operating system and the language of the program are sent. You can switch the automatic check off at any time in the check-for-updates dialog.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;This product uses OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;All rights reserved.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 is licensed under the Apache License, Version 2.0:&lt;/p&gt;
&lt;pre style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;                                 Apache License
                           Version 2.0, January 2004
                        http://www.apache.org/licenses/

   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION

   1. Definitions.

      &quot;License&quot; shall mean the terms and conditions for use, reproduction,
      and distribution as defined by Sections 1 through 9 of this document.

      &quot;Licensor&quot; shall mean the copyright owner or entity authorized by
      the copyright owner that is granting the License.

      &quot;Legal Entity&quot; shall mean the union of the acting entity and all
      other entities that control, are controlled by, or are under common
      control with that entity. For the purposes of this definition,
      &quot;control&quot; means (i) the power, direct or indirect, to cause the
      direction or management of such entity, whether by contract or
      otherwise, or (ii) ownership of fifty percent (50%) or more of the
      outstanding shares, or (iii) beneficial ownership of such entity.

      &quot;You&quot; (or &quot;Your&quot;) shall mean an individual or Legal Entity
      exercising permissions granted by this License.

      &quot;Source&quot; form shall mean the preferred form for making modifications,
      including but not limited to software source code, documentation
      source, and configuration files.

      &quot;Object&quot; form shall mean any form resulting from mechanical
      transformation or translation of a Source form, including but
      not limited to compiled object code, generated documentation,
      and conversions to other media types.

      &quot;Work&quot; shall mean the work of authorship, whether in Source or
      Object form, made available under the License, as indicated by a
      copyright notice that is included in or attached to the work
      (an example is provided in the Appendix below).

      &quot;Derivative Works&quot; shall mean any work, whether in Source or Object
      form, that is based on (or derived from) the Work and for which the
      editorial revisions, annotations, elaborations, or other modifications
      represent, as a whole, an original work of authorship. For the purposes
      of this License, Derivative Works shall not include works that remain
      separable from, or merely link (or bind by name) to the interfaces of,
      the Work and Derivative Works thereof.

      &quot;Contribution&quot; shall mean any work of authorship, including
      the original version of the Work and any modifications or additions
      to that Work or Derivative Works thereof, that is intentionally
      submitted to Licensor for inclusion in the Work by the copyright owner
      or by an individual or Legal Entity authorized to submit on behalf of
      the copyright owner. For the purposes of this definition, &quot;submitted&quot;
      means any form of electronic, verbal, or written communication sent
      to the Licensor or its representatives, including but not limited to
      communication on electronic mailing lists, source code control systems,
      and issue tracking systems that are managed by, or on behalf of, the
      Licensor for the purpose of discussing and improving the Work, but
      excluding communication that is conspicuously marked or otherwise
      designated in writing by the copyright owner as &quot;Not a Contribution.&quot;

      &quot;Contributor&quot; shall mean Licensor and any individual or Legal Entity
      on behalf of whom a Contribution has been received by Licensor and
      subsequently incorporated within the Work.

   2. Grant of Copyright License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      copyright license to reproduce, prepare Derivative Works of,
      publicly display, publicly perform, sublicense, and distribute the
      Work and such Derivative Works in Source or Object form.

   3. Grant of Patent License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      (except as stated in this section) patent license to make, have made,
      use, offer to sell, sell, import, and otherwise transfer the Work,
      where such license applies only to those patent claims licensable
      by such Contributor that are necessarily infringed by their
      Contribution(s) alone or by combination of their Contribution(s)
      with the Work to which such Contribution(s) was submitted. If You
      institute patent litigation against any entity (including a
      cross-claim or counterclaim in a lawsuit) alleging that the Work
      or a Contribution incorporated within the Work constitutes direct
      or contributory patent infringement, then any patent licenses
      granted to You under this License for that Work shall terminate
      as of the date such litigation is filed.

   4. Redistribution. You may reproduce and distribute copies of the
      Work or Derivative Works thereof in any medium, with or without
      modifications, and in Source or Object form, provided that You
      meet the following conditions:

      (a) You must give any other recipients of the Work or
          Derivative Works a copy of this License; and

      (b) You must cause any modified files to carry prominent notices
          stating that You changed the files; and

      (c) You must retain, in the Source form of any Derivative Works
          that You distribute, all copyright, patent, trademark, and
          attribution notices from the Source form of the Work,
          excluding those notices that do not pertain to any part of
          the Derivative Works; and

      (d) If the Work includes a &quot;NOTICE&quot; text file as part of its
          distribution, then any Derivative Works that You distribute must
          include a readable copy of the attribution notices contained
          within such NOTICE file, excluding those notices that do not
          pertain to any part of the Derivative Works, in at least one
          of the following places: within a NOTICE text file distributed
          as part of the Derivative Works; within the Source form or
          documentation, if provided along with the Derivative Works; or,
          within a display generated by the Derivative Works, if and
          wherever such third-party notices normally appear. The contents
          of the NOTICE file are for informational purposes only and
          do not modify the License. You may add Your own attribution
          notices within Derivative Works that You distribute, alongside
          or as an addendum to the NOTICE text from the Work, provided
          that such additional attribution notices cannot be construed
          as modifying the License.

      You may add Your own copyright statement to Your modifications and
      may provide additional or different license terms and conditions
      for use, reproduction, or distribution of Your modifications, or
      for any such Derivative Works as a whole, provided Your use,
      reproduction, and distribution of the Work otherwise complies with
      the conditions stated in this License.

   5. Submission of Contributions. Unless You explicitly state otherwise,
      any Contribution intentionally submitted for inclusion in the Work
      by You to the Licensor shall be under the terms and conditions of
      this License, without any additional terms or conditions.
      Notwithstanding the above, nothing herein shall supersede or modify
      the terms of any separate license agreement you may have executed
      with Licensor regarding such Contributions.

   6. Trademarks. This License does not grant permission to use the trade
      names, trademarks, service marks, or product names of the Licensor,
      except as required for reasonable and customary use in describing the
      origin of the Work and reproducing the content of the NOTICE file.

   7. Disclaimer of Warranty. Unless required by applicable law or
      agreed to in writing, Licensor provides the Work (and each
      Contributor provides its Contributions) on an &quot;AS IS&quot; BASIS,
      WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or
      implied, including, without limitation, any warranties or conditions
      of TITLE, NON-INFRINGEMENT, MERCHANTABILITY, or FITNESS FOR A
      PARTICULAR PURPOSE. You are solely responsible for determining the
      appropriateness of using or redistributing the Work and assume any
      risks associated with Your exercise of permissions under this License.

   8. Limitation of Liability. In no event and under no legal theory,
      whether in tort (including negligence), contract, or otherwise,
      unless required by applicable law (such as deliberate and grossly
      negligent acts) or agreed to in writing, shall any Contributor be
      liable to You for damages, including any direct, indirect, special,
      incidental, or consequential damages of any character arising as a
      result of this License or out of the use or inability to use the
      Work (including but not limited to damages for loss of goodwill,
      work stoppage, computer failure or malfunction, or any and all
      other commercial damages or losses), even if such Contributor
      has been advised of the possibility of such damages.

   9. Accepting Warranty or Additional Liability. While redistributing
      the Work or Derivative Works thereof, You may choose to offer,
      and charge a fee for, acceptance of support, warranty, indemnity,
      or other liability obligations and/or rights consistent with this
      License. However, in accepting such obligations, You may act only
      on Your own behalf and on Your sole responsibility, not on behalf
      of any other Contributor, and only if You agree to indemnify,
      defend, and hold each Contributor harmless for any liability
      incurred by, or claims asserted against, such Contributor by reason
      of your accepting any such warranty or additional liability.

   END OF TERMS AND CONDITIONS

   APPENDIX: How to apply the Apache License to your work.

      To apply the Apache License to your work, attach the following
      boilerplate notice, with the fields enclosed by brackets &quot;[]&quot;
      replaced with your own identifying information. (Don&apos;t include
      the brackets!)  The text should be enclosed in the appropriate
      comment syntax for the file format. We also recommend that a
      file or class name and description of purpose be included on the
      same &quot;printed page&quot; as the copyright notice for easier
      identification within third-party archives.

   Copyright [yyyy] [name of copyright owner]

   Licensed under the Apache License, Version 2.0 (the &quot;License&quot;);
   you may not use this file except in compliance with the License.
   You may obtain a copy of the License at

       http://www.apache.org/licenses/LICENSE-2.0

   Unless required by applicable law or agreed to in writing, software
   distributed under the License is distributed on an &quot;AS IS&quot; BASIS,
   WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
   See the License for the specific language governing permissions and
   limitations under the License.&lt;/pre&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Verificação de atualizações&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Esta aplicação contacta periodicamente um servidor na Internet para saber se está disponível uma versão mais recente. São enviados apenas a versão do programa, o sistema operativo e o idioma do programa. Pode desativar a verificação automática em qualquer altura na caixa de diálogo de verificação de atualizações.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este produto utiliza o OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Todos os direitos reservados.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;O OpenSSL 3 é licenciado ao abrigo da Apache License, Version 2.0:&lt;/p&gt;
&lt;pre style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;                                 Apache License
                           Version 2.0, January 2004
                        http://www.apache.org/licenses/

   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION

   1. Definitions.

      &quot;License&quot; shall mean the terms and conditions for use, reproduction,
      and distribution as defined by Sections 1 through 9 of this document.

      &quot;Licensor&quot; shall mean the copyright owner or entity authorized by
      the copyright owner that is granting the License.

      &quot;Legal Entity&quot; shall mean the union of the acting entity and all
      other entities that control, are controlled by, or are under common
      control with that entity. For the purposes of this definition,
      &quot;control&quot; means (i) the power, direct or indirect, to cause the
      direction or management of such entity, whether by contract or
      otherwise, or (ii) ownership of fifty percent (50%) or more of the
      outstanding shares, or (iii) beneficial ownership of such entity.

      &quot;You&quot; (or &quot;Your&quot;) shall mean an individual or Legal Entity
      exercising permissions granted by this License.

      &quot;Source&quot; form shall mean the preferred form for making modifications,
      including but not limited to software source code, documentation
      source, and configuration files.

      &quot;Object&quot; form shall mean any form resulting from mechanical
      transformation or translation of a Source form, including but
      not limited to compiled object code, generated documentation,
      and conversions to other media types.

      &quot;Work&quot; shall mean the work of authorship, whether in Source or
      Object form, made available under the License, as indicated by a
      copyright notice that is included in or attached to the work
      (an example is provided in the Appendix below).

      &quot;Derivative Works&quot; shall mean any work, whether in Source or Object
      form, that is based on (or derived from) the Work and for which the
      editorial revisions, annotations, elaborations, or other modifications
      represent, as a whole, an original work of authorship. For the purposes
      of this License, Derivative Works shall not include works that remain
      separable from, or merely link (or bind by name) to the interfaces of,
      the Work and Derivative Works thereof.

      &quot;Contribution&quot; shall mean any work of authorship, including
      the original version of the Work and any modifications or additions
      to that Work or Derivative Works thereof, that is intentionally
      submitted to Licensor for inclusion in the Work by the copyright owner
      or by an individual or Legal Entity authorized to submit on behalf of
      the copyright owner. For the purposes of this definition, &quot;submitted&quot;
      means any form of electronic, verbal, or written communication sent
      to the Licensor or its representatives, including but not limited to
      communication on electronic mailing lists, source code control systems,
      and issue tracking systems that are managed by, or on behalf of, the
      Licensor for the purpose of discussing and improving the Work, but
      excluding communication that is conspicuously marked or otherwise
      designated in writing by the copyright owner as &quot;Not a Contribution.&quot;

      &quot;Contributor&quot; shall mean Licensor and any individual or Legal Entity
      on behalf of whom a Contribution has been received by Licensor and
      subsequently incorporated within the Work.

   2. Grant of Copyright License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      copyright license to reproduce, prepare Derivative Works of,
      publicly display, publicly perform, sublicense, and distribute the
      Work and such Derivative Works in Source or Object form.

   3. Grant of Patent License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      (except as stated in this section) patent license to make, have made,
      use, offer to sell, sell, import, and otherwise transfer the Work,
      where such license applies only to those patent claims licensable
      by such Contributor that are necessarily infringed by their
      Contribution(s) alone or by combination of their Contribution(s)
      with the Work to which such Contribution(s) was submitted. If You
      institute patent litigation against any entity (including a
      cross-claim or counterclaim in a lawsuit) alleging that the Work
      or a Contribution incorporated within the Work constitutes direct
      or contributory patent infringement, then any patent licenses
      granted to You under this License for that Work shall terminate
      as of the date such litigation is filed.

   4. Redistribution. You may reproduce and distribute copies of the
      Work or Derivative Works thereof in any medium, with or without
      modifications, and in Source or Object form, provided that You
      meet the following conditions:

      (a) You must give any other recipients of the Work or
          Derivative Works a copy of this License; and

      (b) You must cause any modified files to carry prominent notices
          stating that You changed the files; and

      (c) You must retain, in the Source form of any Derivative Works
          that You distribute, all copyright, patent, trademark, and
          attribution notices from the Source form of the Work,
          excluding those notices that do not pertain to any part of
          the Derivative Works; and

      (d) If the Work includes a &quot;NOTICE&quot; text file as part of its
          distribution, then any Derivative Works that You distribute must
          include a readable copy of the attribution notices contained
          within such NOTICE file, excluding those notices that do not
          pertain to any part of the Derivative Works, in at least one
          of the following places: within a NOTICE text file distributed
          as part of the Derivative Works; within the Source form or
          documentation, if provided along with the Derivative Works; or,
          within a display generated by the Derivative Works, if and
          wherever such third-party notices normally appear. The contents
          of the NOTICE file are for informational purposes only and
          do not modify the License. You may add Your own attribution
          notices within Derivative Works that You distribute, alongside
          or as an addendum to the NOTICE text from the Work, provided
          that such additional attribution notices cannot be construed
          as modifying the License.

      You may add Your own copyright statement to Your modifications and
      may provide additional or different license terms and conditions
      for use, reproduction, or distribution of Your modifications, or
      for any such Derivative Works as a whole, provided Your use,
      reproduction, and distribution of the Work otherwise complies with
      the conditions stated in this License.

   5. Submission of Contributions. Unless You explicitly state otherwise,
      any Contribution intentionally submitted for inclusion in the Work
      by You to the Licensor shall be under the terms and conditions of
      this License, without any additional terms or conditions.
      Notwithstanding the above, nothing herein shall supersede or modify
      the terms of any separate license agreement you may have executed
      with Licensor regarding such Contributions.

   6. Trademarks. This License does not grant permission to use the trade
      names, trademarks, service marks, or product names of the Licensor,
      except as required for reasonable and customary use in describing the
      origin of the Work and reproducing the content of the NOTICE file.

   7. Disclaimer of Warranty. Unless required by applicable law or
      agreed to in writing, Licensor provides the Work (and each
      Contributor provides its Contributions) on an &quot;AS IS&quot; BASIS,
      WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or
      implied, including, without limitation, any warranties or conditions
      of TITLE, NON-INFRINGEMENT, MERCHANTABILITY, or FITNESS FOR A
      PARTICULAR PURPOSE. You are solely responsible for determining the
      appropriateness of using or redistributing the Work and assume any
      risks associated with Your exercise of permissions under this License.

   8. Limitation of Liability. In no event and under no legal theory,
      whether in tort (including negligence), contract, or otherwise,
      unless required by applicable law (such as deliberate and grossly
      negligent acts) or agreed to in writing, shall any Contributor be
      liable to You for damages, including any direct, indirect, special,
      incidental, or consequential damages of any character arising as a
      result of this License or out of the use or inability to use the
      Work (including but not limited to damages for loss of goodwill,
      work stoppage, computer failure or malfunction, or any and all
      other commercial damages or losses), even if such Contributor
      has been advised of the possibility of such damages.

   9. Accepting Warranty or Additional Liability. While redistributing
      the Work or Derivative Works thereof, You may choose to offer,
      and charge a fee for, acceptance of support, warranty, indemnity,
      or other liability obligations and/or rights consistent with this
      License. However, in accepting such obligations, You may act only
      on Your own behalf and on Your sole responsibility, not on behalf
      of any other Contributor, and only if You agree to indemnify,
      defend, and hold each Contributor harmless for any liability
      incurred by, or claims asserted against, such Contributor by reason
      of your accepting any such warranty or additional liability.

   END OF TERMS AND CONDITIONS

   APPENDIX: How to apply the Apache License to your work.

      To apply the Apache License to your work, attach the following
      boilerplate notice, with the fields enclosed by brackets &quot;[]&quot;
      replaced with your own identifying information. (Don&apos;t include
      the brackets!)  The text should be enclosed in the appropriate
      comment syntax for the file format. We also recommend that a
      file or class name and description of purpose be included on the
      same &quot;printed page&quot; as the copyright notice for easier
      identification within third-party archives.

   Copyright [yyyy] [name of copyright owner]

   Licensed under the Apache License, Version 2.0 (the &quot;License&quot;);
   you may not use this file except in compliance with the License.
   You may obtain a copy of the License at

       http://www.apache.org/licenses/LICENSE-2.0

   Unless required by applicable law or agreed to in writing, software
   distributed under the License is distributed on an &quot;AS IS&quot; BASIS,
   WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
   See the License for the specific language governing permissions and
   limitations under the License.&lt;/pre&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>

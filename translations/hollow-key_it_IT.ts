<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza software</translation>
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
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Immettere la password attuale:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Immettere la nuova password:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Immettere di nuovo la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Qui è possibile digitare un suggerimento che aiuti a ricordare la password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Scegliere una parola o una frase abbastanza chiara da ricordarla, ma abbastanza vaga &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;da non permettere a nessuno di indovinare la password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(esempio: password: &amp;quot;riverDelta&amp;quot;, suggerimento: &amp;quot;acqua&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Complessità della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>Impossibile salvare il suggerimento della password: il file delle impostazioni non può essere scritto.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non porre più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Timeout della connessione al server remoto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da crittografare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Crittografa</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegliere una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Impossibile creare una cartella qui.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Immettere un nome per la nuova cartella:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specificare un nome di cartella diverso e riprovare.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la directory &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Immettere un nuovo nome:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del nome file verrà modificata. Rinominare comunque il file?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprovare.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>È stata scelta l&apos;eliminazione della cassaforte denominata [%1]. Verranno eliminati anche tutti i file in essa contenuti. Continuare?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Rimuovere la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un file con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione file</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 è o contiene una cassaforte o le impostazioni del programma e non può essere copiato o spostato.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>Impossibile inserire file in %1: si trova all&apos;interno di una cassaforte o delle impostazioni del programma.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contiene già un file denominato &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile crittografare il file selezionato. Il problema può dipendere da una limitazione del file system dell&apos;unità flash USB oppure l&apos;unità è piena.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 non può estrarre alcuni degli elementi selezionati.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non può creare una directory nel percorso indicato.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file &quot;%1&quot;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati vengono estratti in: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 non è né un file né una cartella e non può essere copiato.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Impossibile copiare il file %1 in %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente. Errore: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Il percorso della cassaforte è accessibile, ma non è stato possibile caricare la cassaforte. Provare a riparare la cassaforte?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;applicazione non può aprire il file perché non trova alcun editor per questo tipo di file.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Il file è già aperto o in uso. Errore: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non può rinominare un file</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cassaforte danneggiata!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>È stato rilevato un danno alla cassaforte. Provare a riparare la cassaforte ora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recupera ora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recupera più tardi</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Rimuovi file orfani</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protezione cassaforte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% in uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>liberi su disco su</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>A una cassaforte è possibile aggiungere solo file presenti su questo computer. I seguenti elementi sono stati esclusi:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossibile spostare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un elemento con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>È già in corso un download.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Vengono scaricati solo indirizzi HTTPS.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>L&apos;indirizzo non indica alcun file.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Nessuna cartella privata per il download.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Verifica della firma del download non riuscita.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download non riuscito: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Reindirizzamento a un indirizzo non HTTPS rifiutato.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Verifica degli aggiornamenti in corso... attendere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configurazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Questa copia del programma non viene eseguita dalla propria unità e non può installare un aggiornamento.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell&apos;aggiornamento in corso...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Operazione non riuscita: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Impossibile installare il processo.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Impossibile aggiornare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;applicazione applicherà ora l&apos;aggiornamento e verrà riavviata.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Impossibile salvare queste casseforti: %1. Restano aperte e le relative modifiche verranno scritte appena possibile.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Impossibile salvare queste casseforti: %1. Se si esce ora, le ultime modifiche andranno perse. Uscire comunque?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprovare.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>È stato superato il numero massimo (10) di tentativi di accesso. Attendere 1 minuto prima di provare ad accedere di nuovo.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore durante la lettura del file dei file system (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte sull&apos;unità flash non è presente. Crearne una nuova?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>Impossibile caricare la cassaforte %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale immessa non è valida. Riprovare.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Impossibile cambiare la password: non è possibile scrivere l&apos;elenco delle casseforti. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Impossibile cambiare la password: non è possibile scrivere il file della chiave della cassaforte. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Per garantire il massimo livello di sicurezza, si consiglia di cambiare spesso la password. Cambiarla ora?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 non trova una cartella per i propri file.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di log verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Assicurarsi che l&apos;unità flash sia formattata e non protetta da scrittura.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 non può continuare perché sull&apos;unità flash è già presente una cassaforte. Rimuoverla e riprovare.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Sull&apos;unità flash esiste già una cassaforte. Utilizzare tale cassaforte?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Immettere la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Nessun file di indice trovato per questa cassaforte. Eseguire la riparazione!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password non è corretta per questa cassaforte. Riprovare?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crea password</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c&apos;è nulla di cui eseguire il backup, perché la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>Backup della cassaforte %1 non riuscito; non è stato conservato alcun backup. Verificare che il percorso di backup sia scrivibile e disponga di spazio libero sufficiente.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nessun file di backup presente nel percorso di backup</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 non può continuare perché l&apos;unità USB utilizzata è stata rimossa. Fare clic su OK per uscire da %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opzioni</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recupero dell&apos;elenco dei file da sincronizzare...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Scegliere una cartella con cui sincronizzare questa cartella:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Proprietà cartella</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Proprietà cassaforte</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Impossibile creare una cassaforte nella cartella delle impostazioni del programma. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>La cartella selezionata appartiene a un&apos;altra cassaforte. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>La cartella selezionata contiene già una cassaforte. Per aggiungerla, utilizzare &quot;Aggiungi cassaforte esistente&quot;.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>La cartella selezionata non è vuota. Creare la cassaforte al suo interno?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selezionare un percorso per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con il nome specificato. Specificare un nome di cassaforte diverso e riprovare.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegliere la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La cartella selezionata non contiene una cassaforte.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Esiste già una cassaforte con il nome specificato. Specificare un nome di cassaforte diverso e riprovare.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Esiste già una cassaforte con lo stesso nome.
Immettere un nuovo nome</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Immettere un nome di cassaforte valido.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere questa cassaforte. Errore: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>impossibile leggere la cassaforte.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprovare e immettere una password</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Rimuovere la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Il pacchetto non indica che cosa contiene.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Il pacchetto è per un altro sistema.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Il pacchetto non è un aggiornamento.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Il pacchetto non è un pacchetto di installazione.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Questa versione è più vecchia di quella che hai.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Hai già questa versione.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Il pacchetto è incompleto.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>La versione di questo programma non è nota.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Il pacchetto contiene un nome di file non consentito.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Impossibile estrarre il pacchetto nella cartella temporanea.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Il pacchetto è danneggiato.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Il pacchetto di aggiornamento è troppo grande.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>La firma del pacchetto non è valida.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Il pacchetto non ha una firma.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>Impossibile trovare la cassaforte %1 in %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Nessun browser web ha potuto aprire la pagina di supporto. Puoi visitarla all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Questi file non esistono e sono stati esclusi:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>L&apos;unità che contiene %1 è stata rimossa.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Immettere la password</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>File protetti</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Salva file in</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Disconnetti cassaforte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Apri con Esplora risorse</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Esegui backup della cassaforte</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Esegui backup dei dati della cassaforte</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Ripristina dati della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Aggiungi partner di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Controllo delle versioni</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Supporto online...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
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
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data creazione</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Usare caratteri dell&apos;alfabeto inglese</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Tastiera virtuale</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ottima</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossibile spostare</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;applicazione non può aggiungere altri file perché il disco della cassaforte è pieno.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decrittografia in corso...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Elimina riferimento al file</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi una cassaforte qui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi un file o crea una cartella qui</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unità flash</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Nome elemento non valido.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome di classe non valido nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome elemento duplicato.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>Il carattere &quot;%1&quot; (U+%2) non può essere usato in una password.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuti nella procedura guidata per nuovi dispositivi.

Questa procedura guidata illustra i passaggi per configurare una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selezionare un&apos;unità USB dall&apos;elenco seguente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey sta scaricando e copiando i dati per rendere portatile l&apos;unità flash USB. L&apos;operazione può richiedere alcuni minuti</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati sull&apos;unità flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato correttamente!

È ora possibile chiudere la procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Questa unità contiene già una cartella di cassaforte &quot;VYRQuillbox&quot; e non può diventare una nuova unità portatile. Scegliere un&apos;altra unità.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Il pacchetto di installazione non contiene il programma.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Impossibile copiare il programma sull&apos;unità.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Timeout disattivato</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di crittografia preferito:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES a 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES a 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES a 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES a 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Percorso di montaggio</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettera di unità</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Cartella Preferiti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Percorso di backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazioni</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Se si attiva questa opzione, l&apos;utente può cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Attiva l&apos;opzione di password separata per cassaforte</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>reimposta password memorizzata</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Questo pulsante cancella la password memorizzata proposta nella schermata di accesso</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se l&apos;opzione è selezionata, l&apos;applicazione verrà avviata a ogni accesso</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>È necessario riavviare l&apos;applicazione per rendere effettive le modifiche</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Benvenuti nella procedura guidata di ripristino.&lt;/b&gt;&lt;br/&gt;Questa procedura guidata illustra i passaggi per ripristinare i dati correnti da un backup precedente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegliere il percorso da ripristinare dal file di backup e fare clic su &quot;Avanti&quot; per procedere.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Selezionare il backup da ripristinare e fare clic su &quot;Avanti&quot; per procedere.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di crittografia del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Il backup contiene una copia della chiave, ma è protetta da una password.&lt;/p&gt;&lt;p&gt;Immettere la password in uso al momento della creazione del backup e fare clic su &quot;Avanti&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>La password immessa non è corretta. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Tornare indietro e riprovare.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su &quot;Ripristina&quot;, tutti i dati della cassaforte selezionata verranno sostituiti con i dati del backup.&lt;/p&gt;&lt;p&gt;Fare clic su &quot;Indietro&quot; se è necessario apportare modifiche prima di procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Ripristino dei dati di backup in corso.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Non sono disponibili altri file di backup.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati correttamente!&lt;br/&gt;È ora possibile chiudere la procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selezionare la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non elencata</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Facendo clic su &quot;Ripristina&quot;, tutti i dati della cassaforte selezionata verranno sostituiti con i dati del backup.

Fare clic su &quot;Indietro&quot; se è necessario apportare modifiche prima di procedere.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Cassaforte da sostituire: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Non esiste alcuna cassaforte in cui ripristinare questo backup.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>Impossibile trovare la cassaforte da ripristinare.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Impossibile ripristinare il backup. La cassaforte non è stata modificata.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>Il backup è stato copiato, ma non è stato possibile caricare la cassaforte ripristinata. Provare a riparare la cassaforte.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Selezionare la cassaforte da sostituire</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Scegliere la cassaforte da sostituire:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Creare o aggiungere prima una cassaforte.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Il file di versione &quot;version.dat&quot; manca o è danneggiato.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Il file della chiave &quot;keychain.dat&quot; manca, è danneggiato o non contiene la chiave della cassaforte.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>Impossibile leggere l&apos;indice &quot;index.dat&quot;.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere l&apos;indice della cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Il file di dati di &quot;%1&quot; manca.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>Il file di dati di &quot;%1&quot; non ha la lunghezza indicata dal suo indice.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>Il file di dati di &quot;%1&quot; non può essere letto con la chiave del backup.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Il file di informazioni &quot;vaultinfo.dat&quot; manca o è danneggiato.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>Il backup è danneggiato e non può essere ripristinato.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>La cassaforte è stata lasciata com&apos;era.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selezionare qui sotto un file da ripristinare:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Ripristina </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Avvio in corso...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Configurazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza verificare la disponibilità di aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verifica aggiornamenti ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1
Si sta utilizzando %1 %2. Al momento non sono disponibili aggiornamenti.
Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Il controllo delle versioni deve aggiornare le informazioni di %1 file.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Le informazioni sulle versioni sono aggiornate.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Ci sono %1 file da sincronizzare.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Avvia ora la sincronizzazione dei file.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selezionare una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>Il file di dati di %1 è danneggiato: contiene %2 dei suoi %3 byte.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in lettura
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura
Errore: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>Il file di dati di %1 non gli appartiene o è danneggiato: contiene %2 byte, ne sono attesi %3. Non è stato estratto nulla.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decrittografato.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Il file potrebbe essere danneggiato o manomesso.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>È possibile eliminare il riferimento al file oppure verificare che l&apos;unità sia collegata e riprovare.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 è un collegamento. Nulla viene estratto attraverso un collegamento.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Impossibile creare la cartella %1
Errore: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Il file [%1] è bloccato.
Chiudere l&apos;applicazione che blocca il file e riprovare.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>L&apos;elemento della cassaforte di %1 non esiste più; le modifiche non sono state salvate.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Aggiornamento delle informazioni della cartella</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo rimanente stimato:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>La cartella selezionata contiene la cartella stessa della cassaforte o si trova al suo interno, pertanto non può essere sincronizzata con la cassaforte. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>La cartella selezionata contiene la cartella delle impostazioni del programma e non può essere sincronizzata con la cassaforte. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>La cartella %1 non viene sincronizzata: contiene la cartella stessa della cassaforte o la cartella delle impostazioni del programma, oppure si trova all&apos;interno di una di esse.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento della sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizzazione della cassaforte %1 di %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata correttamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata correttamente.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Conferma eliminazione file</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato di seguito verrà eliminato definitivamente. Continuare?
Se si continua, non sarà più possibile recuperare questo file.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la scelta e non chiedere più</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Modificati su entrambi i lati, conservate entrambe le versioni: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Cassaforte </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> - stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementi da copiare dalla cassaforte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementi da copiare dal disco alla cassaforte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementi da eliminare dal disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementi da eliminare dalla cassaforte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La cassaforte è sincronizzata</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Tastierino virtuale</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostra testo in chiaro</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Impossibile salvare l&apos;impostazione della tastiera: il file delle impostazioni non può essere scritto.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Percorso completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versione della cassaforte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna versione</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password della cassaforte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Ripara cassaforte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partner di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Immettere una nuova password per crittografare la chiave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprovare e immettere una password</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Impossibile salvare la password della cassaforte.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>La password della cassaforte è stata salvata.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegliere una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Aggiornare la cassaforte alla versione più recente?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento della riparazione</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Impossibile leggere una cartella della cassaforte. La cassaforte non è stata riparata e non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Non è stato possibile recuperare: %1 nomi, %2 orari di modifica, %3 cartelle vuote.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Creare la password:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confermare la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Qui è possibile digitare un suggerimento che aiuti a ricordare la password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Scegliere una parola o una frase abbastanza chiara da ricordarla, ma abbastanza vaga &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;da non permettere a nessuno di indovinare la password. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(esempio: password: &amp;quot;riverDelta&amp;quot;, suggerimento: &amp;quot;acqua&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Complessità della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATTO DI LICENZA CON L&apos;UTENTE FINALE PER VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEGGERE ATTENTAMENTE IL PRESENTE CONTRATTO PRIMA DI SCARICARE, INSTALLARE O UTILIZZARE IL SOFTWARE. NON SCARICARE, INSTALLARE NÉ UTILIZZARE IL SOFTWARE PRIMA DI AVER LETTO E ACCETTATO I TERMINI DEL PRESENTE CONTRATTO. SELEZIONANDO &amp;quot;Accetto i termini della licenza&amp;quot; E PREMENDO &amp;quot;Avanti&amp;quot;, L&apos;UTENTE ACCETTA DI ESSERE VINCOLATO DA TALI TERMINI.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Per &amp;quot;Software&amp;quot; si intende il programma VYR Quillbox lite, il relativo motore di crittografia, la relativa documentazione e ogni suo aggiornamento che il Licenziante mette a disposizione dell&apos;utente, in qualsiasi forma venga fornito.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENZA DEL SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Fatti salvi i termini del presente Contratto, il Licenziante concede all&apos;utente una licenza non esclusiva e non trasferibile per installare e utilizzare una copia del Software su un dispositivo di archiviazione rimovibile o su un computer di proprietà dell&apos;utente o sotto il suo controllo, per scopi personali o aziendali interni.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. LIMITAZIONI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;L&apos;utente non può copiare il Software se non nei limiti espressamente consentiti dal presente Contratto, né può noleggiare, concedere in leasing, prestare, concedere in sublicenza, modificare, tradurre, decodificare, decompilare o disassemblare il Software, salvo nella misura in cui la legge applicabile lo consenta espressamente nonostante questa limitazione. L&apos;utente non può rimuovere né modificare alcuna nota di proprietà del Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. ESCLUSIONE DI GARANZIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IL SOFTWARE VIENE FORNITO &quot;COSÌ COM&apos;È&quot;, SENZA GARANZIE DI ALCUN TIPO. NELLA MISURA MASSIMA CONSENTITA DALLA LEGGE, IL LICENZIANTE ESCLUDE QUALSIASI GARANZIA, ESPRESSA O IMPLICITA, INCLUSE LE GARANZIE IMPLICITE DI COMMERCIABILITÀ, IDONEITÀ A UNO SCOPO SPECIFICO E NON VIOLAZIONE DI DIRITTI ALTRUI. L&apos;utente è responsabile della custodia della propria password e della conservazione di copie dei propri dati: i dati crittografati con una password dimenticata non possono essere recuperati.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITAZIONE DI RESPONSABILITÀ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;NELLA MISURA MASSIMA CONSENTITA DALLA LEGGE, IN NESSUN CASO IL LICENZIANTE O I SUOI FORNITORI SARANNO RESPONSABILI DI PERDITE DI DATI, MANCATI PROFITTI O DANNI INDIRETTI, INCIDENTALI, SPECIALI O CONSEQUENZIALI DERIVANTI DALL&apos;USO O DALL&apos;IMPOSSIBILITÀ DI USARE IL SOFTWARE, ANCHE SE INFORMATI DELLA POSSIBILITÀ DI TALI DANNI. LA RESPONSABILITÀ COMPLESSIVA DEL LICENZIANTE NON POTRÀ SUPERARE L&apos;IMPORTO PAGATO DALL&apos;UTENTE PER IL SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DIRITTI LIMITATI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software è un software commerciale. L&apos;uso, la duplicazione o la divulgazione da parte di un ente governativo sono soggetti alle limitazioni che si applicano al software commerciale ai sensi delle normative applicabili.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRASFERIMENTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;L&apos;utente può trasferire il Software a un altro utente insieme al dispositivo di archiviazione su cui è stato fornito, a condizione di non conservarne alcuna copia e che il destinatario accetti i termini del presente Contratto.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RISOLUZIONE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il presente Contratto rimane in vigore fino alla sua risoluzione. Si risolve automaticamente se l&apos;utente non ne rispetta uno qualsiasi dei termini. In caso di risoluzione, l&apos;utente deve cessare di utilizzare il Software e distruggerne tutte le copie. I dati crittografati dell&apos;utente restano di sua proprietà.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ATTIVITÀ AD ALTO RISCHIO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software non è a tolleranza di errore e non è progettato né destinato all&apos;uso in ambienti pericolosi che richiedono un funzionamento a prova di guasto, come la gestione di impianti nucleari, di sistemi di navigazione o di comunicazione aerea, il controllo del traffico aereo o le apparecchiature di supporto vitale, in cui un malfunzionamento del Software potrebbe causare morte, lesioni personali o gravi danni fisici o ambientali.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE OPEN SOURCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software contiene componenti concessi con licenze open source, tra cui la libreria crittografica OpenSSL e il toolkit Qt. Tali componenti sono disciplinati dalle rispettive licenze, riprodotte di seguito o fornite con il Software; nessuna disposizione del presente Contratto limita i diritti dell&apos;utente derivanti da tali licenze.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSIZIONI GENERALI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il presente Contratto costituisce l&apos;intero accordo tra l&apos;utente e il Licenziante relativamente al Software. Se una qualsiasi disposizione viene ritenuta inapplicabile, le restanti disposizioni rimangono pienamente in vigore. La rinuncia a un termine non costituisce rinuncia ad alcun altro termine né allo stesso termine in un altro momento.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATTO DI LICENZA CON L&apos;UTENTE FINALE PER LA FAMIGLIA DI PRODOTTI VYR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEGGERE ATTENTAMENTE IL PRESENTE CONTRATTO PRIMA DI SCARICARE, INSTALLARE O UTILIZZARE IL SOFTWARE. NON SCARICARE, INSTALLARE NÉ UTILIZZARE IL SOFTWARE PRIMA DI AVER LETTO E ACCETTATO I TERMINI DEL PRESENTE CONTRATTO. SELEZIONANDO &amp;quot;Accetto i termini della licenza&amp;quot; E PREMENDO &amp;quot;Avanti&amp;quot;, L&apos;UTENTE ACCETTA DI ESSERE VINCOLATO DA TALI TERMINI.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Per &amp;quot;Software&amp;quot; si intende il programma della famiglia di prodotti VYR, il relativo motore di crittografia, la relativa documentazione e ogni suo aggiornamento che il Licenziante mette a disposizione dell&apos;utente, in qualsiasi forma venga fornito.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENZA DEL SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Fatti salvi i termini del presente Contratto, il Licenziante concede all&apos;utente una licenza non esclusiva e non trasferibile per installare e utilizzare una copia del Software su un dispositivo di archiviazione rimovibile o su un computer di proprietà dell&apos;utente o sotto il suo controllo, per scopi personali o aziendali interni.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. LIMITAZIONI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;L&apos;utente non può copiare il Software se non nei limiti espressamente consentiti dal presente Contratto, né può noleggiare, concedere in leasing, prestare, concedere in sublicenza, modificare, tradurre, decodificare, decompilare o disassemblare il Software, salvo nella misura in cui la legge applicabile lo consenta espressamente nonostante questa limitazione. L&apos;utente non può rimuovere né modificare alcuna nota di proprietà del Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. ESCLUSIONE DI GARANZIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IL SOFTWARE VIENE FORNITO &quot;COSÌ COM&apos;È&quot;, SENZA GARANZIE DI ALCUN TIPO. NELLA MISURA MASSIMA CONSENTITA DALLA LEGGE, IL LICENZIANTE ESCLUDE QUALSIASI GARANZIA, ESPRESSA O IMPLICITA, INCLUSE LE GARANZIE IMPLICITE DI COMMERCIABILITÀ, IDONEITÀ A UNO SCOPO SPECIFICO E NON VIOLAZIONE DI DIRITTI ALTRUI. L&apos;utente è responsabile della custodia della propria password e della conservazione di copie dei propri dati: i dati crittografati con una password dimenticata non possono essere recuperati.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITAZIONE DI RESPONSABILITÀ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;NELLA MISURA MASSIMA CONSENTITA DALLA LEGGE, IN NESSUN CASO IL LICENZIANTE O I SUOI FORNITORI SARANNO RESPONSABILI DI PERDITE DI DATI, MANCATI PROFITTI O DANNI INDIRETTI, INCIDENTALI, SPECIALI O CONSEQUENZIALI DERIVANTI DALL&apos;USO O DALL&apos;IMPOSSIBILITÀ DI USARE IL SOFTWARE, ANCHE SE INFORMATI DELLA POSSIBILITÀ DI TALI DANNI. LA RESPONSABILITÀ COMPLESSIVA DEL LICENZIANTE NON POTRÀ SUPERARE L&apos;IMPORTO PAGATO DALL&apos;UTENTE PER IL SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DIRITTI LIMITATI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software è un software commerciale. L&apos;uso, la duplicazione o la divulgazione da parte di un ente governativo sono soggetti alle limitazioni che si applicano al software commerciale ai sensi delle normative applicabili.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRASFERIMENTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;L&apos;utente può trasferire il Software a un altro utente insieme al dispositivo di archiviazione su cui è stato fornito, a condizione di non conservarne alcuna copia e che il destinatario accetti i termini del presente Contratto.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RISOLUZIONE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il presente Contratto rimane in vigore fino alla sua risoluzione. Si risolve automaticamente se l&apos;utente non ne rispetta uno qualsiasi dei termini. In caso di risoluzione, l&apos;utente deve cessare di utilizzare il Software e distruggerne tutte le copie. I dati crittografati dell&apos;utente restano di sua proprietà.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ATTIVITÀ AD ALTO RISCHIO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software non è a tolleranza di errore e non è progettato né destinato all&apos;uso in ambienti pericolosi che richiedono un funzionamento a prova di guasto, come la gestione di impianti nucleari, di sistemi di navigazione o di comunicazione aerea, il controllo del traffico aereo o le apparecchiature di supporto vitale, in cui un malfunzionamento del Software potrebbe causare morte, lesioni personali o gravi danni fisici o ambientali.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE OPEN SOURCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il Software contiene componenti concessi con licenze open source, tra cui la libreria crittografica OpenSSL e il toolkit Qt. Tali componenti sono disciplinati dalle rispettive licenze, riprodotte di seguito o fornite con il Software; nessuna disposizione del presente Contratto limita i diritti dell&apos;utente derivanti da tali licenze.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSIZIONI GENERALI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Il presente Contratto costituisce l&apos;intero accordo tra l&apos;utente e il Licenziante relativamente al Software. Se una qualsiasi disposizione viene ritenuta inapplicabile, le restanti disposizioni rimangono pienamente in vigore. La rinuncia a un termine non costituisce rinuncia ad alcun altro termine né allo stesso termine in un altro momento.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Verifica aggiornamenti&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Questa applicazione contatta periodicamente un server su Internet per verificare se è disponibile una versione più recente. Vengono inviati solo la versione del programma, il sistema operativo e la lingua del programma. È possibile disattivare la verifica automatica in qualsiasi momento nella finestra di dialogo di verifica degli aggiornamenti.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Questo prodotto utilizza OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Tutti i diritti riservati.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 è concesso in licenza in base alla licenza Apache, versione 2.0:&lt;/p&gt;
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
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca su contraseña actual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduzca su nueva contraseña:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Vuelva a introducir su nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña: (opcional)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Aquí puede escribir un indicio que le ayude a recordar su contraseña. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara como para recordársela, pero lo bastante vaga &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;como para que nadie pueda adivinar su contraseña. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(ejemplo: contraseña: &amp;quot;riverDelta&amp;quot;, indicio: &amp;quot;agua&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>No se ha podido guardar la pista de la contraseña: no se puede escribir el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a hacer esta pregunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Se ha agotado el tiempo de espera de la conexión con el servidor remoto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden añadir archivos aquí.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija una carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduzca un nombre para la nueva carpeta:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre especificado. Especifique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se ha podido crear el directorio «%1»</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Introduzca un nombre nuevo:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Seguro que desea cambiarle el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre especificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la caja fuerte denominada [%1]. También se eliminarán todos los archivos de esta caja fuerte. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación de archivo</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 es o contiene una caja fuerte o la configuración del programa, y no se puede copiar ni mover.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>No se pueden colocar archivos en %1: se encuentra dentro de una caja fuerte o de la configuración del programa.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 ya contiene un archivo denominado «</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No se puede cifrar el archivo seleccionado. Puede deberse a una restricción del sistema de archivos de la unidad flash USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 no puede extraer algunos de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear un directorio en la ruta indicada.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo «%1». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se extraen en: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 no es un archivo ni una carpeta y no se puede copiar.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>No se ha podido copiar el archivo %1 en %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se ha podido cargar esta caja fuerte. Es posible que se encuentre en otro equipo o que el archivo original de la caja fuerte se haya quitado manualmente. El error es: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se ha podido cargar esta caja fuerte. Es posible que se encuentre en otro equipo o que el archivo original de la caja fuerte se haya quitado manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar caja fuerte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la caja fuerte, pero no se ha podido cargar la caja fuerte. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>La aplicación no puede abrir el archivo porque no encuentra ningún editor para este tipo de archivo.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Este archivo ya está abierto o en uso. El error es: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre de un archivo</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>¡Caja fuerte dañada!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Se han detectado daños en la caja fuerte. ¿Desea intentar repararla ahora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar ahora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar más tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Quitar archivos huérfanos</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protección de la caja fuerte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% en uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres en disco de</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Solo se pueden añadir a una caja fuerte archivos de este equipo. Se han omitido los siguientes:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>no se puede mover</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Ya hay una descarga en curso.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Solo se descargan direcciones HTTPS.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>La dirección no indica ningún archivo.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>No hay ninguna carpeta privada para la descarga.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Error en la verificación de la firma de la descarga.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error en la descarga: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Se ha rechazado la redirección a una dirección que no es HTTPS.</translation>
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
        <translation>Buscando actualizaciones... espere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Esta copia del programa no se ejecuta desde su unidad y no puede instalar una actualización.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>No se ha podido instalar el proceso.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>No se ha podido actualizar la aplicación.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación aplicará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>No se han podido guardar estas cajas fuertes: %1. Permanecen abiertas y sus cambios se escribirán lo antes posible.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>No se han podido guardar estas cajas fuertes: %1. Si sale ahora, se perderán sus últimos cambios. ¿Desea salir de todos modos?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a intentar iniciar sesión.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indicio de contraseña</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de sistemas de archivos (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la caja fuerte de la unidad flash. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>No se ha podido cargar la caja fuerte %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>No se ha podido cambiar la contraseña: no se puede escribir la lista de cajas fuertes. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>No se ha podido cambiar la contraseña: no se puede escribir el archivo de clave de la caja fuerte. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha caducado. Se recomienda cambiar la contraseña con frecuencia para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 no encuentra ninguna carpeta para sus archivos.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro activado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Asegúrese de que la unidad flash esté formateada y no esté protegida contra escritura.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 no puede continuar porque ya hay una caja fuerte en la unidad flash. Quítela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en la unidad flash. ¿Desea usar esa caja fuerte?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>No se ha encontrado ningún archivo de índice para esta caja fuerte. ¡Ejecute la reparación!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta para esta caja fuerte. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crear contraseña</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>No se ha podido escribir la lista de cajas fuertes.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada de lo que hacer copia de seguridad, ya que la caja fuerte no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La caja fuerte %1 no existe.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad se ha completado correctamente.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>Error en la copia de seguridad de la caja fuerte %1; no se ha conservado ninguna copia de seguridad. Compruebe que se puede escribir en la ubicación de las copias de seguridad y que tiene suficiente espacio libre.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Haciendo copia de seguridad...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha retirado la unidad USB utilizada. Haga clic en Aceptar para salir de %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opciones</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Obteniendo la lista de archivos que sincronizar...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Elija una carpeta con la que sincronizar esta carpeta:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propiedades de la carpeta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propiedades de la caja fuerte</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>No se puede crear una caja fuerte en la carpeta de configuración del programa. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>La carpeta seleccionada pertenece a otra caja fuerte. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>La carpeta seleccionada ya contiene una caja fuerte. Use «Añadir caja fuerte existente» para añadirla.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>La carpeta seleccionada no está vacía. ¿Desea crear la caja fuerte en ella?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleccione una ubicación para la nueva caja fuerte:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre de caja fuerte e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus cajas fuertes existentes:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La carpeta seleccionada no contiene ninguna caja fuerte.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre de caja fuerte e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ya existe una caja fuerte con el mismo nombre.
Introduzca un nombre nuevo</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Introduzca un nombre de caja fuerte válido.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede añadir esta caja fuerte. El error es: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>no se puede leer la caja fuerte.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Seguro que desea quitar la caja fuerte seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una caja fuerte.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>El paquete no indica lo que contiene.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>El paquete es para otro sistema.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>El paquete no es una actualización.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>El paquete no es un paquete de instalación.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Esta versión es más antigua que la que tiene.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Ya tiene esta versión.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>El paquete está incompleto.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>Se desconoce la versión de este programa.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>El paquete contiene un nombre de archivo no permitido.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>No se pudo descomprimir el paquete en la carpeta temporal.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>El paquete está dañado.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>El paquete de actualización es demasiado grande.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>La firma del paquete no es válida.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>El paquete no tiene firma.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>No se ha encontrado la caja fuerte %1 en %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Ningún navegador web pudo abrir la página de soporte. Puede visitarla en %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Estos archivos no existen y se han omitido:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>Se ha quitado la unidad que contiene %1.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mis archivos protegidos</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivo(s)</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar archivo(s) en</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva caja fuerte</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Añadir caja fuerte existente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar caja fuerte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a la carpeta...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Abrir con el Explorador</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Hacer copia de seguridad de la caja fuerte</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Hacer copia de seguridad de los datos de la caja fuerte</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar datos de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Añadir equipo de sincronización</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado de la sincronización</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Control de versiones</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obtener soporte en línea...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use caracteres del alfabeto inglés</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>no se puede mover</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>La aplicación no puede añadir más archivos porque el disco de la caja fuerte está lleno.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar la referencia al archivo</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Añadir una caja fuerte aquí</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Añadir un archivo o crear una carpeta aquí</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unidad flash</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Nombre de elemento no válido.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nombre de clase no válido en el archivo.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>El carácter &quot;%1&quot; (U+%2) no se puede usar en una contraseña.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenido al asistente para nuevos dispositivos.

Este asistente le guiará en el proceso de configurar una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Id. de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey está descargando y copiando datos para que la unidad flash USB sea portátil. Este proceso puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos en la unidad flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>¡El dispositivo se ha configurado correctamente!

Ya puede cerrar este asistente y retirar el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Esta unidad ya contiene una carpeta de caja fuerte &quot;VYRQuillbox&quot; y no se puede convertir en una nueva unidad portátil. Elija otra unidad.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>El paquete de instalación no contiene el programa.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>No se ha podido copiar el programa en la unidad.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tiempo de espera desactivado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmación de eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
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
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidad</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Carpeta Favoritos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservación de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activar la conservación automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias de seguridad que conservar:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de programa</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Si activa esta opción, el usuario podrá cambiar la contraseña de una caja fuerte concreta.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activar la opción de contraseña propia para cada caja fuerte</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>restablecer la contraseña recordada</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botón borra la contraseña recordada que se ofrece en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si se selecciona, la aplicación se iniciará cada vez que inicie sesión</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Debe reiniciar la aplicación para que estos cambios surtan efecto</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Bienvenido al asistente de restauración.&lt;/b&gt;&lt;br/&gt;Este asistente le guiará en el proceso de restaurar los datos actuales a partir de una copia de seguridad anterior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar desde el archivo de copia de seguridad y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Seleccione la copia de seguridad que desea restaurar y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia de seguridad seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia de seguridad contiene una copia de la clave, pero está protegida con una contraseña.&lt;/p&gt;&lt;p&gt;Introduzca la contraseña que se usaba cuando se hizo la copia de seguridad y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Ha introducido una contraseña incorrecta. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al hacer clic en «Restaurar», todos los datos de la caja fuerte seleccionada se sustituirán por los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Haga clic en «Atrás» si necesita hacer algún cambio antes de continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Restaurando los datos de la copia de seguridad.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>No hay otros archivos de copia de seguridad disponibles.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Los datos se han restaurado correctamente!&lt;br/&gt;Ya puede cerrar el asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la caja fuerte que desea restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra caja fuerte no incluida en la lista</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Al hacer clic en «Restaurar», todos los datos de la caja fuerte seleccionada se sustituirán por los datos de la copia de seguridad.

Haga clic en «Atrás» si necesita hacer algún cambio antes de continuar.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Caja fuerte que se sustituirá: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>No hay ninguna caja fuerte en la que restaurar esta copia de seguridad.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>No se ha encontrado la caja fuerte que se debe restaurar.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>No se ha podido restaurar la copia de seguridad. La caja fuerte no se ha modificado.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>Se ha copiado la copia de seguridad, pero no se ha podido cargar la caja fuerte restaurada. Intente reparar la caja fuerte.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Seleccione la bóveda que se va a reemplazar</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Elija la bóveda que se va a reemplazar:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Cree o añada primero una bóveda.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Su archivo de versión &quot;version.dat&quot; falta o está dañado.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Su archivo de clave &quot;keychain.dat&quot; falta, está dañado o no contiene la clave de la bóveda.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>No se puede leer su índice &quot;index.dat&quot;.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el índice de la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Falta el archivo de datos de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>El archivo de datos de &quot;%1&quot; no tiene la longitud que indica su índice.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>El archivo de datos de &quot;%1&quot; no se puede leer con la clave de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Su archivo de información &quot;vaultinfo.dat&quot; falta o está dañado.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>La copia de seguridad está dañada y no se puede restaurar.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>La bóveda se ha dejado como estaba.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleccione a continuación un archivo para restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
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
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1
Está usando %1 %2. Actualmente no hay actualizaciones disponibles.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>El control de versiones debe actualizar la información de %1 archivo(s).</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>La información de versiones está actualizada.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Hay %1 archivo(s) pendiente(s) de sincronizar.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar ahora la sincronización de archivos.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>El archivo de datos de %1 está dañado: contiene %2 de sus %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para escritura
Error: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>El archivo de datos de %1 no le pertenece o está dañado: contiene %2 bytes y se esperaban %3. No se ha extraído nada.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Es posible que el archivo esté dañado o que se haya manipulado.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Puede eliminar la referencia al archivo o comprobar si la unidad está conectada e intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 es un enlace. No se extrae nada a través de un enlace.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>No se puede crear la carpeta %1
Error: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>El archivo [%1] está bloqueado.
Cierre la aplicación que bloquea ese archivo y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>El elemento de la caja fuerte de %1 ya no existe; los cambios no se han guardado.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Actualizando la información de la carpeta</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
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
        <translation>Tiempo restante estimado:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>La carpeta seleccionada contiene la carpeta propia de la caja fuerte o se encuentra dentro de ella, y no se puede sincronizar con la caja fuerte. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>La carpeta seleccionada contiene la carpeta de configuración del programa y no se puede sincronizar con la caja fuerte. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>La carpeta %1 no se sincroniza: contiene la carpeta propia de la caja fuerte o la carpeta de configuración del programa, o se encuentra dentro de una de ellas.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizando caja fuerte %1 de %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La sincronización se ha completado correctamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación se ha completado correctamente.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmación de eliminación de archivo</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado a continuación se eliminará de forma permanente. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Modificados en ambos lados, se conservan ambas versiones: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Caja fuerte </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> - estado de la sincronización</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementos que se copiarán de la caja fuerte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementos que se copiarán del disco a la caja fuerte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementos que se eliminarán del disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementos que se eliminarán de la caja fuerte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La caja fuerte está sincronizada</translation>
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
        <translation>Mostrar texto sin formato</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>No se ha podido guardar el ajuste del teclado: no se puede escribir el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta completa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versión de la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar versión</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta física completa:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Establecer contraseña de la caja fuerte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar caja fuerte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Equipos de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduzca una nueva contraseña para cifrar la clave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>No se ha podido guardar la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Se ha guardado la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>¿Desea actualizar la caja fuerte a la versión más reciente?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>No se puede leer una carpeta de la caja fuerte. La caja fuerte no se ha reparado y no se ha modificado nada.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>No se pudieron recuperar: %1 nombres, %2 fechas de modificación, %3 carpetas vacías.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña: (opcional)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Aquí puede escribir un indicio que le ayude a recordar su contraseña. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara como para recordársela, pero lo bastante vaga &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;como para que nadie pueda adivinar su contraseña. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(ejemplo: contraseña: &amp;quot;riverDelta&amp;quot;, indicio: &amp;quot;agua&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Contrato de licencia para el usuario final</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATO DE LICENCIA PARA EL USUARIO FINAL DE VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEA DETENIDAMENTE ESTE CONTRATO ANTES DE DESCARGAR, INSTALAR O USAR EL SOFTWARE. NO DESCARGUE, INSTALE NI USE EL SOFTWARE HASTA QUE HAYA LEÍDO Y ACEPTADO LOS TÉRMINOS DE ESTE CONTRATO. AL MARCAR &amp;quot;Acepto los términos de la licencia&amp;quot; Y PULSAR &amp;quot;Siguiente&amp;quot;, ACEPTA QUEDAR VINCULADO POR DICHOS TÉRMINOS.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Por &amp;quot;Software&amp;quot; se entiende el programa VYR Quillbox lite, su motor de cifrado, su documentación y cada una de sus actualizaciones que el Licenciante ponga a su disposición, cualquiera que sea la forma en que se suministre.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENCIA DE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Con sujeción a los términos de este Contrato, el Licenciante le concede una licencia no exclusiva e intransferible para instalar y usar una copia del Software en un dispositivo de almacenamiento extraíble o en un ordenador de su propiedad o bajo su control, para sus propios fines personales o empresariales internos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICCIONES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;No puede copiar el Software salvo en la medida en que aquí se permita expresamente, ni alquilar, arrendar, prestar, sublicenciar, modificar, traducir, aplicar ingeniería inversa, descompilar o desensamblar el Software, salvo en la medida en que la legislación aplicable lo permita expresamente a pesar de esta limitación. No puede eliminar ni modificar ningún aviso de propiedad del Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXENCIÓN DE GARANTÍAS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;EL SOFTWARE SE PROPORCIONA &quot;TAL CUAL&quot;, SIN GARANTÍA DE NINGÚN TIPO. EN LA MÁXIMA MEDIDA PERMITIDA POR LA LEY, EL LICENCIANTE RENUNCIA A TODAS LAS GARANTÍAS, EXPRESAS O IMPLÍCITAS, INCLUIDAS LAS GARANTÍAS IMPLÍCITAS DE COMERCIABILIDAD, IDONEIDAD PARA UN FIN DETERMINADO Y NO INFRACCIÓN. Usted es responsable de conservar su contraseña y de guardar copias de sus datos: los datos cifrados con una contraseña olvidada no se pueden recuperar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITACIÓN DE RESPONSABILIDAD&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;EN LA MÁXIMA MEDIDA PERMITIDA POR LA LEY, EN NINGÚN CASO EL LICENCIANTE NI SUS PROVEEDORES SERÁN RESPONSABLES DE NINGUNA PÉRDIDA DE DATOS, LUCRO CESANTE NI DAÑOS INDIRECTOS, INCIDENTALES, ESPECIALES O DERIVADOS QUE SE DEBAN AL USO O A LA IMPOSIBILIDAD DE USAR EL SOFTWARE, AUNQUE SE HAYA ADVERTIDO DE LA POSIBILIDAD DE TALES DAÑOS. LA RESPONSABILIDAD TOTAL DEL LICENCIANTE NO SUPERARÁ EL IMPORTE QUE USTED HAYA PAGADO POR EL SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DERECHOS RESTRINGIDOS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software es software informático comercial. Su uso, reproducción o divulgación por parte de una administración pública están sujetos a las restricciones aplicables al software informático comercial conforme a la normativa aplicable.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFERENCIA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Puede transferir el Software a otro usuario junto con el dispositivo de almacenamiento en el que se suministró, siempre que no conserve ninguna copia y que el destinatario acepte los términos de este Contrato.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RESCISIÓN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato estará en vigor hasta su rescisión. Se rescindirá automáticamente si usted incumple cualquiera de sus términos. Tras la rescisión, deberá dejar de usar el Software y destruir todas sus copias. Sus datos cifrados siguen siendo suyos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVIDADES DE ALTO RIESGO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software no es tolerante a fallos y no se ha diseñado ni está destinado a usarse en entornos peligrosos que requieran un funcionamiento a prueba de fallos, como la explotación de instalaciones nucleares, los sistemas de navegación o comunicación aérea, el control del tráfico aéreo o los equipos de soporte vital, en los que un fallo del Software podría causar la muerte, lesiones personales o graves daños físicos o medioambientales.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE DE CÓDIGO ABIERTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software contiene componentes distribuidos con licencias de código abierto, entre ellos la biblioteca criptográfica OpenSSL y el kit de herramientas Qt. Dichos componentes se rigen por sus propias licencias, que se reproducen a continuación o se suministran con el Software; nada de lo dispuesto en este Contrato limita los derechos que le otorgan dichas licencias.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSICIONES GENERALES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato constituye el acuerdo completo entre usted y el Licenciante en relación con el Software. Si alguna disposición se considera inaplicable, las demás disposiciones seguirán plenamente en vigor. La renuncia a cualquier término no supone la renuncia a ningún otro término ni al mismo término en otro momento.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRATO DE LICENCIA PARA EL USUARIO FINAL DE LA FAMILIA DE PRODUCTOS VYR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANTE: LEA DETENIDAMENTE ESTE CONTRATO ANTES DE DESCARGAR, INSTALAR O USAR EL SOFTWARE. NO DESCARGUE, INSTALE NI USE EL SOFTWARE HASTA QUE HAYA LEÍDO Y ACEPTADO LOS TÉRMINOS DE ESTE CONTRATO. AL MARCAR &amp;quot;Acepto los términos de la licencia&amp;quot; Y PULSAR &amp;quot;Siguiente&amp;quot;, ACEPTA QUEDAR VINCULADO POR DICHOS TÉRMINOS.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Por &amp;quot;Software&amp;quot; se entiende el programa de la familia de productos VYR, su motor de cifrado, su documentación y cada una de sus actualizaciones que el Licenciante ponga a su disposición, cualquiera que sea la forma en que se suministre.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENCIA DE SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Con sujeción a los términos de este Contrato, el Licenciante le concede una licencia no exclusiva e intransferible para instalar y usar una copia del Software en un dispositivo de almacenamiento extraíble o en un ordenador de su propiedad o bajo su control, para sus propios fines personales o empresariales internos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICCIONES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;No puede copiar el Software salvo en la medida en que aquí se permita expresamente, ni alquilar, arrendar, prestar, sublicenciar, modificar, traducir, aplicar ingeniería inversa, descompilar o desensamblar el Software, salvo en la medida en que la legislación aplicable lo permita expresamente a pesar de esta limitación. No puede eliminar ni modificar ningún aviso de propiedad del Software.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXENCIÓN DE GARANTÍAS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;EL SOFTWARE SE PROPORCIONA &quot;TAL CUAL&quot;, SIN GARANTÍA DE NINGÚN TIPO. EN LA MÁXIMA MEDIDA PERMITIDA POR LA LEY, EL LICENCIANTE RENUNCIA A TODAS LAS GARANTÍAS, EXPRESAS O IMPLÍCITAS, INCLUIDAS LAS GARANTÍAS IMPLÍCITAS DE COMERCIABILIDAD, IDONEIDAD PARA UN FIN DETERMINADO Y NO INFRACCIÓN. Usted es responsable de conservar su contraseña y de guardar copias de sus datos: los datos cifrados con una contraseña olvidada no se pueden recuperar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITACIÓN DE RESPONSABILIDAD&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;EN LA MÁXIMA MEDIDA PERMITIDA POR LA LEY, EN NINGÚN CASO EL LICENCIANTE NI SUS PROVEEDORES SERÁN RESPONSABLES DE NINGUNA PÉRDIDA DE DATOS, LUCRO CESANTE NI DAÑOS INDIRECTOS, INCIDENTALES, ESPECIALES O DERIVADOS QUE SE DEBAN AL USO O A LA IMPOSIBILIDAD DE USAR EL SOFTWARE, AUNQUE SE HAYA ADVERTIDO DE LA POSIBILIDAD DE TALES DAÑOS. LA RESPONSABILIDAD TOTAL DEL LICENCIANTE NO SUPERARÁ EL IMPORTE QUE USTED HAYA PAGADO POR EL SOFTWARE.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DERECHOS RESTRINGIDOS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software es software informático comercial. Su uso, reproducción o divulgación por parte de una administración pública están sujetos a las restricciones aplicables al software informático comercial conforme a la normativa aplicable.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFERENCIA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Puede transferir el Software a otro usuario junto con el dispositivo de almacenamiento en el que se suministró, siempre que no conserve ninguna copia y que el destinatario acepte los términos de este Contrato.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RESCISIÓN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato estará en vigor hasta su rescisión. Se rescindirá automáticamente si usted incumple cualquiera de sus términos. Tras la rescisión, deberá dejar de usar el Software y destruir todas sus copias. Sus datos cifrados siguen siendo suyos.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVIDADES DE ALTO RIESGO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software no es tolerante a fallos y no se ha diseñado ni está destinado a usarse en entornos peligrosos que requieran un funcionamiento a prueba de fallos, como la explotación de instalaciones nucleares, los sistemas de navegación o comunicación aérea, el control del tráfico aéreo o los equipos de soporte vital, en los que un fallo del Software podría causar la muerte, lesiones personales o graves daños físicos o medioambientales.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. SOFTWARE DE CÓDIGO ABIERTO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;El Software contiene componentes distribuidos con licencias de código abierto, entre ellos la biblioteca criptográfica OpenSSL y el kit de herramientas Qt. Dichos componentes se rigen por sus propias licencias, que se reproducen a continuación o se suministran con el Software; nada de lo dispuesto en este Contrato limita los derechos que le otorgan dichas licencias.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSICIONES GENERALES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este Contrato constituye el acuerdo completo entre usted y el Licenciante en relación con el Software. Si alguna disposición se considera inaplicable, las demás disposiciones seguirán plenamente en vigor. La renuncia a cualquier término no supone la renuncia a ningún otro término ni al mismo término en otro momento.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Búsqueda de actualizaciones&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Esta aplicación se conecta periódicamente a un servidor de Internet para comprobar si hay disponible una versión más reciente. Solo se envían la versión del programa, el sistema operativo y el idioma del programa. Puede desactivar la búsqueda automática en cualquier momento en el cuadro de diálogo de búsqueda de actualizaciones.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Este producto utiliza OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Todos los derechos reservados.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 se distribuye con la licencia Apache, versión 2.0:&lt;/p&gt;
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
        <translation>Acepto los términos de la licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Licensavtal för programvara</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Ange ditt nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Ange ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Ange ditt nya lösenord igen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Här kan du skriva ett lösenordstips som hjälper dig att komma ihåg ditt lösenord. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Försök att välja ett ord eller en fras som är tydlig nog att påminna dig, men vag &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;nog att ingen kan gissa ditt lösenord. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exempel: lösenord: &amp;quot;riverDelta&amp;quot; tips: &amp;quot;vatten&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordets styrka:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Rekommendationer för lösenord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd både versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd både siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>Lösenordstipset kunde inte sparas: inställningsfilen kan inte skrivas.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ställ inte den här frågan igen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Tidsgränsen för anslutningen till fjärrservern överskreds</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Det går inte att lägga till filer här.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Välj filer att kryptera</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Kryptera</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Välj en mapp att extrahera filen/filerna till:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Du kan inte skapa en mapp här.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Ange ett namn på den nya mappen:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Mappen %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Det finns redan en mapp med det angivna namnet. Ange ett annat mappnamn och försök igen.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Det gick inte att skapa mappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Ange ett nytt namn:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Filnamnstillägget kommer att ändras. Vill du verkligen byta namn?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det angivna namnet. Försök igen.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Du har valt att ta bort valvet [%1]. Alla filer i valvet tas också bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vill du verkligen ta bort den markerade mappen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Det markerade objektet är inte en mapp.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan en fil med samma namn på den här platsen. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Bekräfta borttagning av fil</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 är eller innehåller ett valv eller programmets inställningar och kan inte kopieras eller flyttas.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>Filer kan inte placeras i %1: platsen ligger inuti ett valv eller programmets inställningar.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 innehåller redan en fil med namnet &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den markerade filen. Det kan bero på en begränsning i USB-minnets filsystem eller på att enheten är full.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan inte extrahera vissa av de markerade objekten.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan inte skapa en mapp i den angivna sökvägen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Mappen innehåller redan en fil &apos;%1&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar och kan inte kopieras.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De markerade filerna har extraherats till: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 är varken en fil eller en mapp och kan inte kopieras.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Filen %1 kunde inte kopieras till %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Läs in valv</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Valvets plats är tillgänglig, men valvet kunde inte läsas in. Vill du försöka reparera valvet?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Programmet kan inte öppna filen eftersom det inte hittar något program för att redigera den här filtypen.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Filen är redan öppen eller används. Felet är: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programmet kan inte byta namn på en fil</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Valvet är skadat!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Skador på valvet har upptäckts. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Återställ senare</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Ta bort överblivna filer</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Valvskydd: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % använt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>ledigt på disken av</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Endast filer på den här datorn kan läggas till i ett valv. Följande hoppades över:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Bearbetar objekt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan inte flyttas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan ett objekt med samma namn på den här platsen. Vill du ersätta det?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Det gick inte att flytta</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Det gick inte att kopiera</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>En hämtning pågår redan.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Endast HTTPS-adresser hämtas.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>Adressen anger ingen fil.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Det finns ingen privat mapp för hämtningen.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det gick inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Kontrollen av hämtningens signatur misslyckades.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Hämtningen misslyckades: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>För många omdirigeringar.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Omdirigering till en adress som inte är HTTPS nekades.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 bitar</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bitar</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Den här kopian av programmet körs inte från sin enhet och kan inte installera någon uppdatering.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Hämtar uppdateringen...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Processen kunde inte installeras.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Programmet kunde inte uppdateras.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programmet installerar nu uppdateringen och startas om.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Följande valv kunde inte sparas: %1. De förblir öppna och ändringarna skrivs så snart som möjligt.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Följande valv kunde inte sparas: %1. Om du avslutar nu går de senaste ändringarna förlorade. Vill du avsluta ändå?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Du har överskridit det högsta antalet inloggningsförsök (10). Du måste vänta 1 minut innan du försöker logga in igen.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Lösenordstips</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Det gick inte att läsa filsystemsfilen (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Valvet på USB-minnet saknas. Vill du skapa ett nytt?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>Valvet %1 kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det gick inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Byt lösenord</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det angivna nuvarande lösenordet är ogiltigt. Försök igen.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Lösenordet kunde inte bytas: listan över valv kan inte skrivas. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Lösenordet kunde inte bytas: valvets nyckelfil kan inte skrivas. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ditt lösenord för %1 har nått sitt utgångsdatum. Vi rekommenderar att du byter lösenord ofta för att få högsta möjliga säkerhet. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 hittar ingen mapp för sina filer.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Loggning har aktiverats. Loggfilen skapas här:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 körs redan.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Kontrollera att USB-minnet är formaterat och inte är skrivskyddat.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan inte fortsätta eftersom det redan finns ett valv på USB-minnet. Ta bort det och försök igen.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på USB-minnet. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Ingen indexfil hittades för valvet. Kör en reparation!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Det är inte rätt lösenord för det här valvet. Vill du försöka igen?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Skapa lösenord</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Listan över valv kunde inte skrivas.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Det finns inget att säkerhetskopiera eftersom valvet inte innehåller några data.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Valvet %1 finns inte.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen har slutförts.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>Säkerhetskopieringen av valvet %1 misslyckades; ingen säkerhetskopia sparades. Kontrollera att det går att skriva till platsen för säkerhetskopior och att det finns tillräckligt med ledigt utrymme.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Det finns inga säkerhetskopior på platsen för säkerhetskopior</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan inte fortsätta eftersom den använda USB-enheten har tagits bort. Klicka på OK för att avsluta %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Alternativ</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Om</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Hämtar en lista över filer att synkronisera...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Välj en mapp att synkronisera den här mappen med:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mappegenskaper</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Valvegenskaper</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Ett valv kan inte skapas i programmets inställningsmapp. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>Den valda mappen tillhör ett annat valv. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>Den valda mappen innehåller redan ett valv. Använd Lägg till befintligt valv för att lägga till det.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>Den valda mappen är inte tom. Vill du skapa valvet i den?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Välj en plats för det nya valvet:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Det finns redan ett valv med det angivna namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Välj mappen för dina befintliga valv:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Den valda mappen innehåller inget valv.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Det finns redan ett valv med det angivna namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Det finns redan ett valv med samma namn.
Ange ett nytt namn</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Ange ett giltigt valvnamn.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Det gick inte att lägga till valvet. Felet är: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>valvet kan inte läsas.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vill du verkligen ta bort det markerade valvet?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Det markerade objektet är inte ett valv.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Paketet anger inte vad det innehåller.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Paketet är avsett för ett annat system.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Paketet är ingen uppdatering.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Paketet är inget installationspaket.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Den här versionen är äldre än den du har.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Du har redan den här versionen.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Paketet är ofullständigt.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>Programmets version är okänd.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Paketet innehåller ett filnamn som inte är tillåtet.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Paketet kunde inte packas upp i den tillfälliga mappen.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Paketet är skadat.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Uppdateringspaketet är för stort.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>Paketets signatur är ogiltig.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Paketet har ingen signatur.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>Valvet %1 hittades inte i %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Ingen webbläsare kunde öppna supportsidan. Du kan besöka den på %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Dessa filer finns inte och har utelämnats:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>Enheten som innehåller %1 har tagits bort.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Har du glömt lösenordet?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mina skyddade filer</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Spara filer till</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nytt valv</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Lägg till befintligt valv</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Koppla från valv</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nytt USB-minne</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Flytta till mapp...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Visa tidigare versioner</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Öppna i Utforskaren</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Gå till start</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Säkerhetskopiera valv</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Säkerhetskopiera valvdata</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Återställ valvdata</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Lägg till synkroniseringspartner</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionshantering</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Hämta support online...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Välj språk]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Använd engelska tecken</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Svagt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Godtagbart</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Utmärkt</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan inte flyttas</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Programmet kan inte lägga till fler filer eftersom valvets disk är full.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Dekrypterar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Ta bort filreferens</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Flyttar fil...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Lägg till ett valv här</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Lägg till en fil eller skapa en mapp här</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-minne</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Ogiltigt objektnamn.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ogiltigt klassnamn i arkivet.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubblerat objektnamn.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>Tecknet &quot;%1&quot; (U+%2) kan inte användas i ett lösenord.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Välkommen till guiden för ny enhet.

Den här guiden hjälper dig att konfigurera ett nytt fristående USB-minne.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey hämtar och kopierar data för att göra ditt USB-minne portabelt. Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Hämtar installationsfiler</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Kopierar data till USB-minnet</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enheten har konfigurerats!

Du kan nu stänga guiden och ta bort enheten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Enheten innehåller redan en valvmapp &quot;VYRQuillbox&quot; och kan inte göras till en ny portabel enhet. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Installationspaketet innehåller inte programmet.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Programmet kunde inte kopieras till enheten.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det gick inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tidsgränser</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Lösenordets giltighetstid</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Giltighetstid i dagar:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = ingen tidsgräns</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tidsgräns för programmet</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tidsgräns i minuter:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bekräfta borttagning av filer</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Önskad krypteringsmetod:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bitar</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bitar</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bitar</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bitar</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Monteringsalternativ</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Monteringsplats</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Enhetsbeteckning</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Mappen Favoriter</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Lagring av säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Aktivera automatisk lagring av säkerhetskopior</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Antal säkerhetskopior att behålla:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Alternativ för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Om du aktiverar det här alternativet kan användaren byta lösenord för ett enskilt valv.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Aktivera alternativet för separat valvlösenord</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>återställ sparat lösenord</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Den här knappen raderar det sparade lösenordet som erbjuds på inloggningsskärmen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>När detta är markerat startar programmet varje gång du loggar in</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Du måste starta om programmet för att ändringarna ska börja gälla</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Välkommen till guiden för återställning.&lt;/b&gt;&lt;br/&gt;Den här guiden hjälper dig att återställa aktuella data från en tidigare säkerhetskopia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Välj den plats som ska återställas från säkerhetskopian och klicka på &apos;Nästa&apos; för att fortsätta.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Välj den säkerhetskopia som ska återställas och klicka på &apos;Nästa&apos; för att fortsätta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krypteringsnyckeln för den valda säkerhetskopian är inte tillgänglig. &lt;/p&gt;&lt;p&gt;Det finns en kopia av nyckeln i säkerhetskopian, men den är skyddad med ett lösenord.&lt;/p&gt;&lt;p&gt;Ange det lösenord som användes när säkerhetskopian skapades och klicka på &apos;Nästa&apos; för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Du har angett ett felaktigt lösenord. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Gå tillbaka och försök igen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Om du klickar på &apos;Återställ&apos; ersätts alla data i det valda valvet med data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;Klicka på &apos;Tillbaka&apos; om något behöver ändras innan du fortsätter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Data från säkerhetskopian återställs.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Det finns inga andra säkerhetskopior tillgängliga.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data har återställts!&lt;br/&gt;Du kan nu stänga guiden och komma åt de återställda data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Välj det valv som ska återställas</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Annat valv som inte finns i listan</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>För %1 dagar sedan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Om du klickar på &apos;Återställ&apos; ersätts alla data i det valda valvet med data från säkerhetskopian.

Klicka på &apos;Tillbaka&apos; om något behöver ändras innan du fortsätter.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Valv som ska ersättas: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Det finns inget valv att återställa den här säkerhetskopian till.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>Valvet som ska återställas hittades inte.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Säkerhetskopian kunde inte återställas. Valvet lämnades oförändrat.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>Säkerhetskopian kopierades, men det återställda valvet kunde inte läsas in. Försök att reparera valvet.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det gick inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Välj valvet som ska ersättas</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Välj valvet som ska ersättas:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Skapa eller lägg till ett valv först.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Versionsfilen &quot;version.dat&quot; saknas eller är skadad.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Nyckelfilen &quot;keychain.dat&quot; saknas, är skadad eller innehåller inte valvets nyckel.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>Indexet &quot;index.dat&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>Indexet för mappen &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Datafilen för &quot;%1&quot; saknas.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>Datafilen för &quot;%1&quot; har inte den längd som indexet anger.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>Datafilen för &quot;%1&quot; kan inte läsas med säkerhetskopians nyckel.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Informationsfilen &quot;vaultinfo.dat&quot; saknas eller är skadad.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>Säkerhetskopian är skadad och kan inte återställas.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>Valvet lämnades som det var.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Välj en fil att återställa nedan:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Återställ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hur ofta vill du söka efter uppdateringar?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Tack för att du använder %1
Du använder %1 %2. Det finns inga uppdateringar tillgängliga just nu.
Försök igen senare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Versionshanteringen behöver uppdatera informationen för %1 fil(er).</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Versionsinformationen är aktuell.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Det finns %1 fil(er) som ska synkroniseras.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Börja synkronisera filerna nu.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Välj en målmapp:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>Datafilen för %1 är skadad: den innehåller %2 av sina %3 byte.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för läsning
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för skrivning
Fel: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>Datafilen för %1 hör inte till den eller är skadad: den innehåller %2 byte där %3 väntas. Ingenting extraherades.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Filen kan vara skadad eller ha manipulerats.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Du kan antingen ta bort filreferensen eller kontrollera att enheten är ansluten och försöka igen.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 är en länk. Ingenting extraheras via en länk.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Det går inte att skapa mappen %1
Fel: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Filen [%1] är låst.
Stäng programmet som låser filen och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>Valvobjektet för %1 finns inte längre; ändringarna sparades inte.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Uppdaterar mappinformation</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Beräknad återstående tid:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Den valda mappen innehåller valvets egen mapp eller ligger inuti den och kan inte synkroniseras med valvet. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Den valda mappen innehåller programmets inställningsmapp och kan inte synkroniseras med valvet. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>Mappen %1 synkroniseras inte: den innehåller valvets egen mapp eller programmets inställningsmapp, eller ligger inuti någon av dem.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synkroniseringsförlopp:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synkroniserar valv %1 av %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synkroniseringen har slutförts.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen har slutförts.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bekräfta borttagning av fil</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan kommer att tas bort permanent. Vill du fortsätta?
Om du fortsätter kan du inte återställa filen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ta inte bort</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Ändrade på båda sidor, båda versionerna sparade: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Valv </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> (synkroniseringsstatus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Uppdaterar...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Objekt som ska kopieras från valvet till disken:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Objekt som ska kopieras från disken till valvet:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Objekt som ska tas bort från disken:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Objekt som ska tas bort från valvet:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Valvet är synkroniserat</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtuell knappsats</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Visa i klartext</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Säkerhetsnivå</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Tangentbordsinställningen kunde inte sparas: inställningsfilen kan inte skrivas.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Fullständig sökväg:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Valvversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Typ av kryptering:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Fullständig fysisk sökväg:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Ange valvlösenord</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparera valv</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synkroniseringspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokal mapp</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Valvmapp</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Ange ett nytt lösenord för att kryptera nyckeln:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Valvlösenordet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Valvlösenordet har sparats.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Välj en mapp att synkronisera med:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vill du uppgradera valvet till den senaste versionen?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparationsförlopp</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>En mapp i valvet kan inte läsas. Valvet reparerades inte och ingenting ändrades.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Kunde inte återställas: %1 namn, %2 ändringstider, %3 tomma mappar.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Här kan du skriva ett lösenordstips som hjälper dig att komma ihåg ditt lösenord. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Försök att välja ett ord eller en fras som är tydlig nog att påminna dig, men vag &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;nog att ingen kan gissa ditt lösenord. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exempel: lösenord: &amp;quot;riverDelta&amp;quot; tips: &amp;quot;vatten&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordets styrka:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Rekommendationer för lösenord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd både versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd både siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;LICENSAVTAL FÖR SLUTANVÄNDARE AV VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;VIKTIGT: LÄS DETTA AVTAL NOGGRANT INNAN DU HÄMTAR, INSTALLERAR ELLER ANVÄNDER PROGRAMVARAN. HÄMTA, INSTALLERA ELLER ANVÄND INTE PROGRAMVARAN FÖRRÄN DU HAR LÄST OCH GODKÄNT VILLKOREN I DETTA AVTAL. GENOM ATT MARKERA &amp;quot;Jag godkänner licensvillkoren&amp;quot; OCH TRYCKA PÅ &amp;quot;Nästa&amp;quot; SAMTYCKER DU TILL ATT VARA BUNDEN AV DEM.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Programvaran&amp;quot; avser programmet VYR Quillbox lite, dess krypteringsmotor, dess dokumentation och varje uppdatering av den som Licensgivaren gör tillgänglig för dig, oavsett i vilken form den tillhandahålls.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. PROGRAMLICENS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Med förbehåll för villkoren i detta Avtal ger Licensgivaren dig en icke-exklusiv, icke överlåtbar licens att installera och använda ett exemplar av Programvaran på en flyttbar lagringsenhet eller dator som du äger eller förfogar över, för dina egna personliga eller interna affärsändamål.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. BEGRÄNSNINGAR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Du får inte kopiera Programvaran utöver vad som uttryckligen tillåts här, och du får inte hyra ut, leasa ut, låna ut, underlicensiera, ändra, översätta, dekompilera eller disassemblera Programvaran eller utföra omvänd konstruktion av den, utom i den utsträckning som tillämplig lag uttryckligen tillåter det trots denna begränsning. Du får inte ta bort eller ändra några äganderättsmeddelanden i Programvaran.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. FRISKRIVNING FRÅN GARANTIER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PROGRAMVARAN TILLHANDAHÅLLS &quot;I BEFINTLIGT SKICK&quot; UTAN GARANTI AV NÅGOT SLAG. I DEN UTSTRÄCKNING SOM LAGEN MEDGER FRISKRIVER SIG LICENSGIVAREN FRÅN ALLA GARANTIER, UTTRYCKLIGA ELLER UNDERFÖRSTÅDDA, INKLUSIVE UNDERFÖRSTÅDDA GARANTIER OM SÄLJBARHET, LÄMPLIGHET FÖR ETT VISST ÄNDAMÅL OCH ICKE-INTRÅNG. Du ansvarar själv för att bevara ditt lösenord och för att ha kopior av dina data: data som krypterats med ett bortglömt lösenord kan inte återställas.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. ANSVARSBEGRÄNSNING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;I DEN UTSTRÄCKNING SOM LAGEN MEDGER ÄR LICENSGIVAREN ELLER DESS LEVERANTÖRER UNDER INGA OMSTÄNDIGHETER ANSVARIGA FÖR FÖRLUST AV DATA, UTEBLIVEN VINST ELLER NÅGRA INDIREKTA SKADOR, OFÖRUTSEDDA SKADOR, SÄRSKILDA SKADOR ELLER FÖLJDSKADOR SOM UPPSTÅR TILL FÖLJD AV ANVÄNDNINGEN AV ELLER OFÖRMÅGAN ATT ANVÄNDA PROGRAMVARAN, ÄVEN OM DE HAR UNDERRÄTTATS OM MÖJLIGHETEN TILL SÅDANA SKADOR. LICENSGIVARENS SAMMANLAGDA ANSVAR SKA INTE ÖVERSTIGA DET BELOPP SOM DU BETALADE FÖR PROGRAMVARAN.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. BEGRÄNSADE RÄTTIGHETER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran är kommersiell datorprogramvara. Användning, kopiering eller utlämnande av en myndighet omfattas av de begränsningar som gäller för kommersiell datorprogramvara enligt tillämpliga bestämmelser.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. ÖVERLÅTELSE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Du får överlåta Programvaran tillsammans med den lagringsenhet som den levererades på till en annan användare, förutsatt att du inte behåller någon kopia och att mottagaren godkänner villkoren i detta Avtal.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. UPPSÄGNING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Detta Avtal gäller tills det upphör. Det upphör automatiskt att gälla om du inte följer något av dess villkor. När avtalet har upphört måste du sluta använda Programvaran och förstöra alla kopior av den. Dina krypterade data förblir dina.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. HÖGRISKVERKSAMHET&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran är inte feltolerant och är inte utformad eller avsedd för användning i riskfyllda miljöer som kräver felsäker drift, till exempel vid drift av kärntekniska anläggningar, navigations- eller kommunikationssystem för luftfartyg, flygledning eller livsuppehållande utrustning, där ett fel i Programvaran kan leda till dödsfall, personskada eller allvarlig fysisk skada eller miljöskada.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. PROGRAMVARA MED ÖPPEN KÄLLKOD&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran innehåller komponenter som licensieras under licenser för öppen källkod, bland annat det kryptografiska biblioteket OpenSSL och verktygslådan Qt. Dessa komponenter omfattas av sina egna licenser, som återges nedan eller levereras med Programvaran; ingenting i detta Avtal begränsar dina rättigheter enligt dessa licenser.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALLMÄNT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Detta Avtal utgör hela avtalet mellan dig och Licensgivaren avseende Programvaran. Om någon bestämmelse befinns vara ogenomförbar förblir övriga bestämmelser fullt gällande. Ett avstående från ett villkor innebär inte ett avstående från något annat villkor eller från samma villkor vid ett annat tillfälle.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;LICENSAVTAL FÖR SLUTANVÄNDARE AV VYR-PRODUKTFAMILJEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;VIKTIGT: LÄS DETTA AVTAL NOGGRANT INNAN DU HÄMTAR, INSTALLERAR ELLER ANVÄNDER PROGRAMVARAN. HÄMTA, INSTALLERA ELLER ANVÄND INTE PROGRAMVARAN FÖRRÄN DU HAR LÄST OCH GODKÄNT VILLKOREN I DETTA AVTAL. GENOM ATT MARKERA &amp;quot;Jag godkänner licensvillkoren&amp;quot; OCH TRYCKA PÅ &amp;quot;Nästa&amp;quot; SAMTYCKER DU TILL ATT VARA BUNDEN AV DEM.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Programvaran&amp;quot; avser programmet i VYR-produktfamiljen, dess krypteringsmotor, dess dokumentation och varje uppdatering av den som Licensgivaren gör tillgänglig för dig, oavsett i vilken form den tillhandahålls.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. PROGRAMLICENS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Med förbehåll för villkoren i detta Avtal ger Licensgivaren dig en icke-exklusiv, icke överlåtbar licens att installera och använda ett exemplar av Programvaran på en flyttbar lagringsenhet eller dator som du äger eller förfogar över, för dina egna personliga eller interna affärsändamål.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. BEGRÄNSNINGAR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Du får inte kopiera Programvaran utöver vad som uttryckligen tillåts här, och du får inte hyra ut, leasa ut, låna ut, underlicensiera, ändra, översätta, dekompilera eller disassemblera Programvaran eller utföra omvänd konstruktion av den, utom i den utsträckning som tillämplig lag uttryckligen tillåter det trots denna begränsning. Du får inte ta bort eller ändra några äganderättsmeddelanden i Programvaran.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. FRISKRIVNING FRÅN GARANTIER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PROGRAMVARAN TILLHANDAHÅLLS &quot;I BEFINTLIGT SKICK&quot; UTAN GARANTI AV NÅGOT SLAG. I DEN UTSTRÄCKNING SOM LAGEN MEDGER FRISKRIVER SIG LICENSGIVAREN FRÅN ALLA GARANTIER, UTTRYCKLIGA ELLER UNDERFÖRSTÅDDA, INKLUSIVE UNDERFÖRSTÅDDA GARANTIER OM SÄLJBARHET, LÄMPLIGHET FÖR ETT VISST ÄNDAMÅL OCH ICKE-INTRÅNG. Du ansvarar själv för att bevara ditt lösenord och för att ha kopior av dina data: data som krypterats med ett bortglömt lösenord kan inte återställas.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. ANSVARSBEGRÄNSNING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;I DEN UTSTRÄCKNING SOM LAGEN MEDGER ÄR LICENSGIVAREN ELLER DESS LEVERANTÖRER UNDER INGA OMSTÄNDIGHETER ANSVARIGA FÖR FÖRLUST AV DATA, UTEBLIVEN VINST ELLER NÅGRA INDIREKTA SKADOR, OFÖRUTSEDDA SKADOR, SÄRSKILDA SKADOR ELLER FÖLJDSKADOR SOM UPPSTÅR TILL FÖLJD AV ANVÄNDNINGEN AV ELLER OFÖRMÅGAN ATT ANVÄNDA PROGRAMVARAN, ÄVEN OM DE HAR UNDERRÄTTATS OM MÖJLIGHETEN TILL SÅDANA SKADOR. LICENSGIVARENS SAMMANLAGDA ANSVAR SKA INTE ÖVERSTIGA DET BELOPP SOM DU BETALADE FÖR PROGRAMVARAN.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. BEGRÄNSADE RÄTTIGHETER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran är kommersiell datorprogramvara. Användning, kopiering eller utlämnande av en myndighet omfattas av de begränsningar som gäller för kommersiell datorprogramvara enligt tillämpliga bestämmelser.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. ÖVERLÅTELSE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Du får överlåta Programvaran tillsammans med den lagringsenhet som den levererades på till en annan användare, förutsatt att du inte behåller någon kopia och att mottagaren godkänner villkoren i detta Avtal.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. UPPSÄGNING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Detta Avtal gäller tills det upphör. Det upphör automatiskt att gälla om du inte följer något av dess villkor. När avtalet har upphört måste du sluta använda Programvaran och förstöra alla kopior av den. Dina krypterade data förblir dina.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. HÖGRISKVERKSAMHET&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran är inte feltolerant och är inte utformad eller avsedd för användning i riskfyllda miljöer som kräver felsäker drift, till exempel vid drift av kärntekniska anläggningar, navigations- eller kommunikationssystem för luftfartyg, flygledning eller livsuppehållande utrustning, där ett fel i Programvaran kan leda till dödsfall, personskada eller allvarlig fysisk skada eller miljöskada.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. PROGRAMVARA MED ÖPPEN KÄLLKOD&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programvaran innehåller komponenter som licensieras under licenser för öppen källkod, bland annat det kryptografiska biblioteket OpenSSL och verktygslådan Qt. Dessa komponenter omfattas av sina egna licenser, som återges nedan eller levereras med Programvaran; ingenting i detta Avtal begränsar dina rättigheter enligt dessa licenser.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALLMÄNT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Detta Avtal utgör hela avtalet mellan dig och Licensgivaren avseende Programvaran. Om någon bestämmelse befinns vara ogenomförbar förblir övriga bestämmelser fullt gällande. Ett avstående från ett villkor innebär inte ett avstående från något annat villkor eller från samma villkor vid ett annat tillfälle.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sökning efter uppdateringar&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programmet kontaktar regelbundet en server på Internet för att ta reda på om en nyare version finns tillgänglig. Endast programversionen, operativsystemet och programmets språk skickas. Du kan när som helst stänga av den automatiska sökningen i dialogrutan för sökning efter uppdateringar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Den här produkten använder OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Med ensamrätt.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 är licensierat under Apache License, Version 2.0:&lt;/p&gt;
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
        <translation>Jag godkänner licensvillkoren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
</TS>

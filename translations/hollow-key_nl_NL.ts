<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelicentieovereenkomst</translation>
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
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier kunt u een wachtwoordhint typen die u helpt uw wachtwoord te onthouden. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, maar vaag &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;genoeg zodat niemand uw wachtwoord kan raden. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(voorbeeld: wachtwoord: &amp;quot;riverDelta&amp;quot; hint: &amp;quot;water&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>De wachtwoordhint kon niet worden opgeslagen: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Bestanden selecteren om te versleutelen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarin u de bestand(en) wilt uitpakken:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Voer een naam in voor de nieuwe map:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De map %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Voer een nieuwe naam in:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Wilt u de geselecteerde item(s) echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Wilt u de geselecteerde map echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Er staat al een bestand met dezelfde naam op deze locatie. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen van bestand bevestigen</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 is of bevat een kluis of de instellingen van het programma en kan niet worden gekopieerd of verplaatst.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>Er kunnen geen bestanden in %1 worden geplaatst: deze locatie ligt binnen een kluis of de instellingen van het programma.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 bevat al een bestand met de naam &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Dit kan komen door een beperking van het bestandssysteem van het USB-flashstation of doordat het station vol is.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan sommige van de geselecteerde items niet uitpakken.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan geen map maken in het opgegeven pad.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 is geen bestand en geen map en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Het bestand %1 kan niet naar %2 worden gekopieerd.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk bevindt deze zich op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk bevindt deze zich op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is toegankelijk, maar de kluis kan niet worden geladen. Wilt u proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>De toepassing kan het bestand niet openen omdat er geen editor voor dit bestandstype is gevonden.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Dit bestand is al geopend of in gebruik. De fout is: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan een bestand niet hernoemen</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kluis beschadigd!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Er is schade aan de kluis gevonden. Wilt u nu proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Later herstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verweesde bestanden verwijderen</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>vrij op schijf van</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Alleen bestanden op deze computer kunnen aan een kluis worden toegevoegd. Deze zijn overgeslagen:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan niet worden verplaatst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Er staat al een item met dezelfde naam op deze locatie. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Er wordt al een download uitgevoerd.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Alleen HTTPS-adressen worden gedownload.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>Het adres verwijst niet naar een bestand.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Er is geen privémap voor de download.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Controle van de handtekening van de download mislukt.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download mislukt: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Te veel omleidingen.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Omleiding naar een adres dat geen HTTPS is, geweigerd.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64-bits</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32-bits</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Controleren op updates... even geduld</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Instellingen voor updates</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Deze kopie van het programma wordt niet vanaf het eigen station uitgevoerd en kan geen update installeren.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>De update wordt gedownload...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Het proces kan niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>De toepassing kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en wordt opnieuw gestart.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Deze kluizen kunnen niet worden opgeslagen: %1. Ze blijven geopend en hun wijzigingen worden zo snel mogelijk weggeschreven.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Deze kluizen kunnen niet worden opgeslagen: %1. Als u nu afsluit, gaan hun laatste wijzigingen verloren. Toch afsluiten?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximumaantal aanmeldpogingen (10) overschreden. U moet 1 minuut wachten voordat u zich opnieuw kunt aanmelden.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het bestandssysteembestand (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw flashstation ontbreekt. Wilt u een nieuwe maken?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>De kluis %1 kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Het wachtwoord kan niet worden gewijzigd: de lijst met kluizen kan niet worden geschreven. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Het wachtwoord kan niet worden gewijzigd: het sleutelbestand van de kluis kan niet worden geschreven. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw %1-wachtwoord heeft de vervaldatum bereikt. Het wordt aanbevolen uw wachtwoord regelmatig te wijzigen voor het hoogste beveiligingsniveau. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 kan geen map voor de eigen bestanden vinden.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboekregistratie ingeschakeld. Het logbestand wordt hier gemaakt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Controleer of uw flashstation is geformatteerd en niet tegen schrijven is beveiligd.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan niet doorgaan omdat er al een kluis op het flashstation staat. Verwijder deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op het flashstation. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Er is geen indexbestand voor deze kluis gevonden. Voer een reparatie uit!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dit is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Wachtwoord maken</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>De lijst met kluizen kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er is niets om een back-up van te maken, omdat uw kluis geen gegevens bevat.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>De back-up van kluis %1 is mislukt; er is geen back-up bewaard. Controleer of er naar de back-uplocatie kan worden geschreven en of er voldoende vrije ruimte is.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staan geen back-upbestanden op de back-uplocatie</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet doorgaan omdat het gebruikte USB-station is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Over</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Lijst met te synchroniseren bestanden ophalen...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Kies een map waarmee u deze map wilt synchroniseren:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mapeigenschappen</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kluiseigenschappen</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>In de instellingenmap van het programma kan geen kluis worden gemaakt. Kies een andere map.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>De geselecteerde map behoort tot een andere kluis. Kies een andere map.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>De geselecteerde map bevat al een kluis. Gebruik Bestaande kluis toevoegen om deze toe te voegen.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>De geselecteerde map is niet leeg. Wilt u de kluis erin maken?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecteer een locatie voor de nieuwe kluis:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map met uw bestaande kluis of kluizen:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>De geselecteerde map bevat geen kluis.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Er bestaat al een kluis met dezelfde naam.
Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Voer een geldige kluisnaam in.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Kan deze kluis niet toevoegen. De fout is: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>de kluis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Wilt u de geselecteerde kluis echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Het pakket vermeldt niet wat het bevat.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Het pakket is voor een ander systeem.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Het pakket is geen update.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Het pakket is geen installatiepakket.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Deze versie is ouder dan de versie die u hebt.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>U hebt deze versie al.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Het pakket is onvolledig.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>De versie van dit programma is onbekend.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Het pakket bevat een niet-toegestane bestandsnaam.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Het pakket kon niet in de tijdelijke map worden uitgepakt.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Het pakket is beschadigd.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Het updatepakket is te groot.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>De handtekening van het pakket is ongeldig.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Het pakket heeft geen handtekening.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>De kluis %1 is niet gevonden in %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Geen webbrowser kon de ondersteuningspagina openen. U kunt deze bezoeken op %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Deze bestanden bestaan niet en zijn overgeslagen:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>Het station met %1 is verwijderd.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mijn beveiligde bestanden</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mijn computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Bestand(en) opslaan in</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis loskoppelen</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuw flashstation</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Verplaatsen naar map...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies weergeven</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Openen met Verkenner</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Back-up van kluisgegevens maken</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kluisgegevens herstellen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisatiepartner toevoegen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiebeheer</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online ondersteuning...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal selecteren]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Gebruik Engelse tekens</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Uitstekend</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan niet worden verplaatst</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>De toepassing kan geen bestanden meer toevoegen omdat de schijf van de kluis vol is.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Bestandsverwijzing verwijderen</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Voeg hier een kluis toe</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Voeg hier een bestand toe of maak een map</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Flashstation</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Ongeldige itemnaam.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ongeldige klassenaam in archief.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>Het teken &quot;%1&quot; (U+%2) kan niet in een wachtwoord worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard Nieuw apparaat.

Deze wizard begeleidt u bij het configureren van een nieuw zelfstandig flashstation.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station in de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey downloadt en kopieert gegevens om uw USB-flashstation draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar flashstation kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Het apparaat is geconfigureerd!

U kunt deze wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Dit station bevat al een kluismap &quot;VYRQuillbox&quot; en kan geen nieuw draagbaar station worden. Kies een ander station.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Het installatiepakket bevat het programma niet.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Het programma kan niet naar het station worden gekopieerd.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Verlopen van wachtwoord</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na aantal dagen:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van de toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128-bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256-bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512-bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024-bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppellocatie</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Stationsletter</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Map Favorieten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bewaren van back-ups</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatisch bewaren van back-ups inschakelen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Als u deze optie inschakelt, kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Optie voor apart kluiswachtwoord inschakelen</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>onthouden wachtwoord wissen</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Met deze knop wist u het onthouden wachtwoord dat op het aanmeldscherm wordt aangeboden</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Als deze optie is ingeschakeld, wordt de toepassing gestart telkens wanneer u zich aanmeldt</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>U moet de toepassing opnieuw starten om deze wijzigingen door te voeren</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welkom bij de wizard Herstellen.&lt;/b&gt;&lt;br/&gt;Deze wizard begeleidt u bij het herstellen van de huidige gegevens uit een eerdere back-up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die uit het back-upbestand moet worden hersteld en klik op &apos;Volgende&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Selecteer de back-up die moet worden hersteld en klik op &apos;Volgende&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ouderdom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De versleutelingssleutel voor de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;De back-up bevat een kopie van de sleutel, maar deze is met een wachtwoord beveiligd.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat in gebruik was toen de back-up werd gemaakt en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>U hebt een onjuist wachtwoord ingevoerd. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Ga terug en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Als u op &apos;Herstellen&apos; klikt, worden alle gegevens in de geselecteerde kluis vervangen door gegevens uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op &apos;Vorige&apos; als er nog iets moet worden gewijzigd voordat u verdergaat.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Back-upgegevens worden hersteld.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Er zijn geen andere back-upbestanden beschikbaar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De gegevens zijn hersteld!&lt;br/&gt;U kunt deze wizard nu sluiten en de herstelde gegevens openen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecteer de kluis die u wilt herstellen</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere, niet-vermelde kluis</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Als u op &apos;Herstellen&apos; klikt, worden alle gegevens in de geselecteerde kluis vervangen door gegevens uit de back-up.

Klik op &apos;Vorige&apos; als er nog iets moet worden gewijzigd voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Te vervangen kluis: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Er is geen kluis waarin deze back-up kan worden hersteld.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>De te herstellen kluis is niet gevonden.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>De back-up kan niet worden hersteld. De kluis is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>De back-up is gekopieerd, maar de herstelde kluis kan niet worden geladen. Probeer de kluis te repareren.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Selecteer de kluis die vervangen wordt</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Kies de kluis die vervangen wordt:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Maak of voeg eerst een kluis toe.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Het versiebestand &quot;version.dat&quot; ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Het sleutelbestand &quot;keychain.dat&quot; ontbreekt, is beschadigd of bevat de sleutel van de kluis niet.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>De index &quot;index.dat&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>De index van de map &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Het gegevensbestand van &quot;%1&quot; ontbreekt.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>Het gegevensbestand van &quot;%1&quot; heeft niet de lengte die de index opgeeft.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>Het gegevensbestand van &quot;%1&quot; kan niet worden gelezen met de sleutel van de back-up.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Het informatiebestand &quot;vaultinfo.dat&quot; ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>De back-up is beschadigd en kan niet worden teruggezet.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>De kluis is gelaten zoals hij was.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecteer hieronder een bestand om te herstellen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Herstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Bezig met starten...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Instellingen voor updates</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u controleren op updates?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Het versiebeheer moet de gegevens van %1 bestand(en) bijwerken.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>De versiegegevens zijn actueel.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Er moeten %1 bestand(en) worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Begin nu met het synchroniseren van de bestanden.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>Het gegevensbestand van %1 is beschadigd: het bevat %2 van de %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>Het gegevensbestand van %1 hoort er niet bij of is beschadigd: het bevat %2 bytes waar %3 worden verwacht. Er is niets uitgepakt.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Het bestand is mogelijk beschadigd of gemanipuleerd.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>U kunt de bestandsverwijzing verwijderen of controleren of het station is aangesloten en het opnieuw proberen.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 is een koppeling. Er wordt niets via een koppeling uitgepakt.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Kan de map %1 niet maken
Fout: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Bestand [%1] is vergrendeld.
Sluit de toepassing die het bestand vergrendelt en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>Het kluisitem van %1 bestaat niet meer; de wijzigingen zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mapgegevens bijwerken</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>De geselecteerde map bevat de eigen map van de kluis of ligt daarin en kan niet met de kluis worden gesynchroniseerd. Kies een andere map.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>De geselecteerde map bevat de instellingenmap van het programma en kan niet met de kluis worden gesynchroniseerd. Kies een andere map.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>De map %1 wordt niet gesynchroniseerd: hij bevat de eigen map van de kluis of de instellingenmap van het programma, of ligt in een van beide.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van de synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kluis %1 van %2 wordt gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>De synchronisatie is voltooid.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>De reparatie is voltooid.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bevestiging van verwijderen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Aan beide kanten gewijzigd, beide versies bewaard: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Kluis </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> (synchronisatiestatus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Items die van de kluis naar de schijf worden gekopieerd:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Items die van de schijf naar de kluis worden gekopieerd:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Items die van de schijf worden verwijderd:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Items die uit de kluis worden verwijderd:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>De kluis is gesynchroniseerd</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtueel toetsenblok</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Tekst weergeven</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Beveiligingsniveau</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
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
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>De toetsenbordinstelling kon niet worden opgeslagen: het instellingenbestand kan niet worden geschreven.</translation>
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
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Volledig pad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Kluisversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kluis repareren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Het kluiswachtwoord kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Het kluiswachtwoord is opgeslagen.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Wilt u de kluis upgraden naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van de reparatie</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Een map van de kluis kan niet worden gelezen. De kluis is niet gerepareerd en er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Kon niet worden hersteld: %1 namen, %2 wijzigingstijden, %3 lege mappen.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Kies uw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier kunt u een wachtwoordhint typen die u helpt uw wachtwoord te onthouden. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, maar vaag &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;genoeg zodat niemand uw wachtwoord kan raden. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(voorbeeld: wachtwoord: &amp;quot;riverDelta&amp;quot; hint: &amp;quot;water&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;LICENTIEOVEREENKOMST VOOR EINDGEBRUIKERS VAN VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;BELANGRIJK: LEES DEZE OVEREENKOMST ZORGVULDIG DOOR VOORDAT U DE SOFTWARE DOWNLOADT, INSTALLEERT OF GEBRUIKT. DOWNLOAD, INSTALLEER OF GEBRUIK DE SOFTWARE PAS NADAT U DE VOORWAARDEN VAN DEZE OVEREENKOMST HEBT GELEZEN EN AANVAARD. DOOR &amp;quot;Ik accepteer de licentievoorwaarden&amp;quot; AAN TE VINKEN EN OP &amp;quot;Volgende&amp;quot; TE DRUKKEN, STEMT U ERMEE IN DAARAAN GEBONDEN TE ZIJN.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; betekent het programma VYR Quillbox lite, de versleutelingsengine ervan, de documentatie ervan en elke update ervan die de Licentiegever u ter beschikking stelt, in welke vorm deze ook wordt geleverd.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARELICENTIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Onder voorbehoud van de voorwaarden van deze Overeenkomst verleent de Licentiegever u een niet-exclusieve, niet-overdraagbare licentie om één exemplaar van de Software te installeren en te gebruiken op een verwisselbaar opslagapparaat of een computer die u bezit of beheert, voor uw eigen persoonlijke of interne zakelijke doeleinden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. BEPERKINGEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;U mag de Software niet kopiëren, behalve voor zover dit hier uitdrukkelijk is toegestaan, en u mag de Software niet verhuren, leasen, uitlenen, in sublicentie geven, wijzigen, vertalen, aan reverse engineering onderwerpen, decompileren of disassembleren, behalve voor zover het toepasselijke recht dit ondanks deze beperking uitdrukkelijk toestaat. U mag geen eigendomsvermeldingen van de Software verwijderen of wijzigen.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. UITSLUITING VAN GARANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DE SOFTWARE WORDT GELEVERD &quot;ZOALS DEZE IS&quot;, ZONDER ENIGE GARANTIE. VOOR ZOVER MAXIMAAL TOEGESTAAN DOOR DE WET WIJST DE LICENTIEGEVER ALLE GARANTIES AF, UITDRUKKELIJK OF STILZWIJGEND, MET INBEGRIP VAN DE STILZWIJGENDE GARANTIES VAN VERKOOPBAARHEID, GESCHIKTHEID VOOR EEN BEPAALD DOEL EN NIET-INBREUK. U bent zelf verantwoordelijk voor het bewaren van uw wachtwoord en voor het bewaren van kopieën van uw gegevens: gegevens die met een vergeten wachtwoord zijn versleuteld, kunnen niet worden hersteld.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. BEPERKING VAN AANSPRAKELIJKHEID&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;VOOR ZOVER MAXIMAAL TOEGESTAAN DOOR DE WET ZIJN DE LICENTIEGEVER EN ZIJN LEVERANCIERS IN GEEN GEVAL AANSPRAKELIJK VOOR VERLIES VAN GEGEVENS, WINSTDERVING OF ENIGE INDIRECTE, INCIDENTELE, BIJZONDERE OF GEVOLGSCHADE DIE VOORTVLOEIT UIT HET GEBRUIK OF DE ONMOGELIJKHEID TOT GEBRUIK VAN DE SOFTWARE, ZELFS NIET ALS ZIJ OP DE MOGELIJKHEID VAN DERGELIJKE SCHADE ZIJN GEWEZEN. DE TOTALE AANSPRAKELIJKHEID VAN DE LICENTIEGEVER BEDRAAGT NOOIT MEER DAN HET BEDRAG DAT U VOOR DE SOFTWARE HEBT BETAALD.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. BEPERKTE RECHTEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software is commerciële computersoftware. Gebruik, vermenigvuldiging of openbaarmaking door een overheid is onderworpen aan de beperkingen die krachtens de toepasselijke regelgeving gelden voor commerciële computersoftware.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. OVERDRACHT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;U mag de Software samen met het opslagapparaat waarop deze is geleverd overdragen aan een andere gebruiker, op voorwaarde dat u geen kopie behoudt en dat de ontvanger de voorwaarden van deze Overeenkomst aanvaardt.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. BEËINDIGING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Deze Overeenkomst blijft van kracht totdat deze wordt beëindigd. Zij eindigt automatisch als u een van de voorwaarden ervan niet naleeft. Bij beëindiging moet u het gebruik van de Software staken en alle kopieën ervan vernietigen. Uw versleutelde gegevens blijven van u.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVITEITEN MET HOOG RISICO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software is niet fouttolerant en is niet ontworpen of bedoeld voor gebruik in gevaarlijke omgevingen waarin storingsvrije werking vereist is, zoals de exploitatie van nucleaire installaties, navigatie- of communicatiesystemen voor luchtvaartuigen, luchtverkeersleiding of levensondersteunende apparatuur, waar een storing van de Software kan leiden tot de dood, persoonlijk letsel of ernstige materiële of milieuschade.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPENSOURCESOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software bevat onderdelen die onder opensourcelicenties worden verstrekt, waaronder de cryptografische bibliotheek OpenSSL en de Qt-toolkit. Voor die onderdelen gelden hun eigen licenties, die hieronder zijn opgenomen of met de Software worden meegeleverd; niets in deze Overeenkomst beperkt uw rechten onder die licenties.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALGEMEEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Deze Overeenkomst vormt de volledige overeenkomst tussen u en de Licentiegever met betrekking tot de Software. Als een bepaling niet-afdwingbaar wordt verklaard, blijven de overige bepalingen volledig van kracht. Het afzien van een voorwaarde geldt niet als afstand van enige andere voorwaarde of van dezelfde voorwaarde op een ander moment.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;LICENTIEOVEREENKOMST VOOR EINDGEBRUIKERS VAN DE VYR-PRODUCTFAMILIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;BELANGRIJK: LEES DEZE OVEREENKOMST ZORGVULDIG DOOR VOORDAT U DE SOFTWARE DOWNLOADT, INSTALLEERT OF GEBRUIKT. DOWNLOAD, INSTALLEER OF GEBRUIK DE SOFTWARE PAS NADAT U DE VOORWAARDEN VAN DEZE OVEREENKOMST HEBT GELEZEN EN AANVAARD. DOOR &amp;quot;Ik accepteer de licentievoorwaarden&amp;quot; AAN TE VINKEN EN OP &amp;quot;Volgende&amp;quot; TE DRUKKEN, STEMT U ERMEE IN DAARAAN GEBONDEN TE ZIJN.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; betekent het programma van de VYR-productfamilie, de versleutelingsengine ervan, de documentatie ervan en elke update ervan die de Licentiegever u ter beschikking stelt, in welke vorm deze ook wordt geleverd.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARELICENTIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Onder voorbehoud van de voorwaarden van deze Overeenkomst verleent de Licentiegever u een niet-exclusieve, niet-overdraagbare licentie om één exemplaar van de Software te installeren en te gebruiken op een verwisselbaar opslagapparaat of een computer die u bezit of beheert, voor uw eigen persoonlijke of interne zakelijke doeleinden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. BEPERKINGEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;U mag de Software niet kopiëren, behalve voor zover dit hier uitdrukkelijk is toegestaan, en u mag de Software niet verhuren, leasen, uitlenen, in sublicentie geven, wijzigen, vertalen, aan reverse engineering onderwerpen, decompileren of disassembleren, behalve voor zover het toepasselijke recht dit ondanks deze beperking uitdrukkelijk toestaat. U mag geen eigendomsvermeldingen van de Software verwijderen of wijzigen.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. UITSLUITING VAN GARANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DE SOFTWARE WORDT GELEVERD &quot;ZOALS DEZE IS&quot;, ZONDER ENIGE GARANTIE. VOOR ZOVER MAXIMAAL TOEGESTAAN DOOR DE WET WIJST DE LICENTIEGEVER ALLE GARANTIES AF, UITDRUKKELIJK OF STILZWIJGEND, MET INBEGRIP VAN DE STILZWIJGENDE GARANTIES VAN VERKOOPBAARHEID, GESCHIKTHEID VOOR EEN BEPAALD DOEL EN NIET-INBREUK. U bent zelf verantwoordelijk voor het bewaren van uw wachtwoord en voor het bewaren van kopieën van uw gegevens: gegevens die met een vergeten wachtwoord zijn versleuteld, kunnen niet worden hersteld.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. BEPERKING VAN AANSPRAKELIJKHEID&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;VOOR ZOVER MAXIMAAL TOEGESTAAN DOOR DE WET ZIJN DE LICENTIEGEVER EN ZIJN LEVERANCIERS IN GEEN GEVAL AANSPRAKELIJK VOOR VERLIES VAN GEGEVENS, WINSTDERVING OF ENIGE INDIRECTE, INCIDENTELE, BIJZONDERE OF GEVOLGSCHADE DIE VOORTVLOEIT UIT HET GEBRUIK OF DE ONMOGELIJKHEID TOT GEBRUIK VAN DE SOFTWARE, ZELFS NIET ALS ZIJ OP DE MOGELIJKHEID VAN DERGELIJKE SCHADE ZIJN GEWEZEN. DE TOTALE AANSPRAKELIJKHEID VAN DE LICENTIEGEVER BEDRAAGT NOOIT MEER DAN HET BEDRAG DAT U VOOR DE SOFTWARE HEBT BETAALD.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. BEPERKTE RECHTEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software is commerciële computersoftware. Gebruik, vermenigvuldiging of openbaarmaking door een overheid is onderworpen aan de beperkingen die krachtens de toepasselijke regelgeving gelden voor commerciële computersoftware.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. OVERDRACHT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;U mag de Software samen met het opslagapparaat waarop deze is geleverd overdragen aan een andere gebruiker, op voorwaarde dat u geen kopie behoudt en dat de ontvanger de voorwaarden van deze Overeenkomst aanvaardt.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. BEËINDIGING&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Deze Overeenkomst blijft van kracht totdat deze wordt beëindigd. Zij eindigt automatisch als u een van de voorwaarden ervan niet naleeft. Bij beëindiging moet u het gebruik van de Software staken en alle kopieën ervan vernietigen. Uw versleutelde gegevens blijven van u.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVITEITEN MET HOOG RISICO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software is niet fouttolerant en is niet ontworpen of bedoeld voor gebruik in gevaarlijke omgevingen waarin storingsvrije werking vereist is, zoals de exploitatie van nucleaire installaties, navigatie- of communicatiesystemen voor luchtvaartuigen, luchtverkeersleiding of levensondersteunende apparatuur, waar een storing van de Software kan leiden tot de dood, persoonlijk letsel of ernstige materiële of milieuschade.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPENSOURCESOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;De Software bevat onderdelen die onder opensourcelicenties worden verstrekt, waaronder de cryptografische bibliotheek OpenSSL en de Qt-toolkit. Voor die onderdelen gelden hun eigen licenties, die hieronder zijn opgenomen of met de Software worden meegeleverd; niets in deze Overeenkomst beperkt uw rechten onder die licenties.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALGEMEEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Deze Overeenkomst vormt de volledige overeenkomst tussen u en de Licentiegever met betrekking tot de Software. Als een bepaling niet-afdwingbaar wordt verklaard, blijven de overige bepalingen volledig van kracht. Het afzien van een voorwaarde geldt niet als afstand van enige andere voorwaarde of van dezelfde voorwaarde op een ander moment.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Controle op updates&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Deze toepassing neemt regelmatig contact op met een server op internet om na te gaan of er een nieuwere versie beschikbaar is. Alleen de programmaversie, het besturingssysteem en de taal van het programma worden verzonden. U kunt de automatische controle op elk moment uitschakelen in het dialoogvenster voor het zoeken naar updates.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dit product maakt gebruik van OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Alle rechten voorbehouden.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 wordt in licentie gegeven onder de Apache License, versie 2.0:&lt;/p&gt;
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
        <translation>Ik accepteer de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>

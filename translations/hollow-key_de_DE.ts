<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelizenzvertrag</translation>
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
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geben Sie Ihr aktuelles Kennwort ein:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuelle Tastatur</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Geben Sie Ihr neues Kennwort ein:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Geben Sie Ihr neues Kennwort erneut ein:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Kennworthinweis: (optional)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier können Sie einen Kennworthinweis eingeben, der Ihnen hilft, sich an Ihr Kennwort zu erinnern. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder einen Ausdruck, der deutlich genug ist, um Sie zu erinnern, aber so vage, &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;dass niemand Ihr Kennwort erraten kann. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Beispiel: Kennwort: &amp;quot;riverDelta&amp;quot;, Hinweis: &amp;quot;Wasser&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Kennwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Empfehlungen für das Kennwort:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Verwenden Sie mehr als 6 Zeichen</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Verwenden Sie Groß- und Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Verwenden Sie Ziffern und Buchstaben</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Verwenden Sie Sonderzeichen (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>Der Kennworthinweis konnte nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Zeitüberschreitung bei der Verbindung zum Remoteserver</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Wählen Sie einen Ordner aus, in den die Datei(en) extrahiert werden sollen:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordner %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Ordnernamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Das Verzeichnis „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Geben Sie einen neuen Namen ein:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit dem angegebenen Namen ist bereits vorhanden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie haben ausgewählt, den Tresor [%1] zu löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Speicherort ist bereits eine Datei mit demselben Namen vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 ist oder enthält einen Tresor oder die Programmeinstellungen und kann nicht kopiert oder verschoben werden.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>In %1 können keine Dateien abgelegt werden: Der Ordner befindet sich in einem Tresor oder in den Programmeinstellungen.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 enthält bereits eine Datei namens „</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise liegt dies an einer Einschränkung des Dateisystems des USB-Sticks, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kann einige der ausgewählten Elemente nicht extrahieren.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann im angegebenen Pfad kein Verzeichnis erstellen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei „%1“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien werden extrahiert nach: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 ist weder eine Datei noch ein Ordner und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Die Datei %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Fehler: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Auf den Speicherort des Tresors kann zugegriffen werden, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Die Anwendung kann die Datei nicht öffnen, da für diesen Dateityp kein Editor gefunden wurde.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Diese Datei ist bereits geöffnet oder wird verwendet. Fehler: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann eine Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Tresor beschädigt!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Der Tresor ist beschädigt. Möchten Sie jetzt versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Jetzt wiederherstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Später wiederherstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verwaiste Dateien entfernen</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% belegt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>frei auf dem Datenträger von</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Nur Dateien auf diesem Computer können einem Tresor hinzugefügt werden. Folgende wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Speicherort ist bereits ein Element mit demselben Namen vorhanden. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Es wird bereits ein Download ausgeführt.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Es werden nur HTTPS-Adressen heruntergeladen.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>Die Adresse verweist auf keine Datei.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Kein privater Ordner für den Download vorhanden.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Die Signaturprüfung des Downloads ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Zu viele Umleitungen.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Die Umleitung auf eine Adresse ohne HTTPS wurde abgelehnt.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Es wird nach Updates gesucht... Bitte warten</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-Einstellungen</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Diese Kopie des Programms wird nicht von ihrem Laufwerk ausgeführt und kann kein Update installieren.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Das Update wird heruntergeladen...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Der Prozess konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Anwendung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und wird neu gestartet.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Diese Tresore konnten nicht gespeichert werden: %1. Sie bleiben geöffnet, und ihre Änderungen werden so bald wie möglich geschrieben.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Diese Tresore konnten nicht gespeichert werden: %1. Wenn Sie das Programm jetzt beenden, gehen ihre letzten Änderungen verloren. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Kennwort ist nicht korrekt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl (10) von Anmeldeversuchen überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Kennworthinweis</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Dateisystemdatei (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem USB-Stick fehlt. Möchten Sie einen neuen erstellen?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>Der Tresor %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Kennwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Kennwort ist ungültig. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Das Kennwort konnte nicht geändert werden: Die Tresorliste kann nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Das Kennwort konnte nicht geändert werden: Die Schlüsseldatei des Tresors kann nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Kennwort ist abgelaufen. Es wird empfohlen, das Kennwort regelmäßig zu ändern, um ein Höchstmaß an Sicherheit zu gewährleisten. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 findet keinen Ordner für seine Dateien.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier erstellt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Stellen Sie sicher, dass Ihr USB-Stick formatiert und nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kann nicht fortfahren, da sich auf dem USB-Stick bereits ein Tresor befindet. Entfernen Sie ihn, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem USB-Stick ist bereits ein Tresor vorhanden. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Kennwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Für diesen Tresor wurde keine Indexdatei gefunden. Führen Sie eine Reparatur durch!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dies ist nicht das richtige Kennwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Kennwort erstellen</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Die Tresorliste konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>Die Sicherung des Tresors %1 ist fehlgeschlagen; es wurde keine Sicherung behalten. Prüfen Sie, ob der Sicherungsort beschreibbar ist und über genügend freien Speicherplatz verfügt.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sicherung läuft...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsort ist keine Sicherungsdatei vorhanden</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortfahren, da das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf „OK“, um %1 zu beenden</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Optionen</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Liste der zu synchronisierenden Dateien wird abgerufen...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Wählen Sie einen Ordner aus, mit dem dieser Ordner synchronisiert werden soll:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Ordnereigenschaften</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Tresoreigenschaften</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Im Einstellungsordner des Programms kann kein Tresor erstellt werden. Wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>Der ausgewählte Ordner gehört zu einem anderen Tresor. Wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>Der ausgewählte Ordner enthält bereits einen Tresor. Verwenden Sie „Vorhandenen Tresor hinzufügen“, um ihn hinzuzufügen.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>Der ausgewählte Ordner ist nicht leer. Möchten Sie den Tresor darin erstellen?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Wählen Sie einen Speicherort für den neuen Tresor aus:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ein Tresor mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Tresornamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Wählen Sie den Ordner Ihrer vorhandenen Tresore aus:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Der ausgewählte Ordner enthält keinen Tresor.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ein Tresor mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Tresornamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ein Tresor mit demselben Namen ist bereits vorhanden.
Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Geben Sie einen gültigen Tresornamen ein.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>der Tresor kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut, und geben Sie ein Kennwort ein</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Das Paket gibt nicht an, was es enthält.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Das Paket ist für ein anderes System.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Das Paket ist kein Update.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Das Paket ist kein Installationspaket.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Diese Version ist älter als die vorhandene.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Diese Version ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Das Paket ist unvollständig.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>Die Version dieses Programms ist unbekannt.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Das Paket enthält einen unzulässigen Dateinamen.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Das Paket konnte nicht in den temporären Ordner entpackt werden.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Das Paket ist beschädigt.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Das Updatepaket ist zu groß.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>Die Signatur des Pakets ist ungültig.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Das Paket hat keine Signatur.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>Der Tresor %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Kein Webbrowser konnte die Support-Seite öffnen. Sie finden sie unter %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Diese Dateien existieren nicht und wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>Das Laufwerk mit %1 wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuelle Tastatur</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meine geschützten Dateien</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Datei(en) speichern in</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Neuer USB-Stick</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorherige Versionen anzeigen</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Im Explorer öffnen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Tresordaten sichern</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Tresordaten wiederherstellen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisierungspartner hinzufügen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisierungsstatus</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionsverwaltung</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online-Support...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache auswählen]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellungsdatum</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Kennwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Bitte verwenden Sie englische Zeichen</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtuelle Tastatur</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kann nicht verschoben werden</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsselung läuft...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Die Anwendung kann keine weiteren Dateien hinzufügen, da der Datenträger des Tresors voll ist.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsselung läuft...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dateiverweis löschen</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner erstellen</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Ungültiger Elementname.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ungültiger Klassenname im Archiv.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>Das Zeichen &quot;%1&quot; (U+%2) kann in einem Kennwort nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Wählen Sie ein USB-Laufwerk aus der folgenden Liste aus </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey lädt Daten herunter und kopiert sie, um Ihren USB-Stick portabel zu machen. Dieser Vorgang kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Setup-Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Das Gerät wurde erfolgreich konfiguriert!

Sie können diesen Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Dieses Laufwerk enthält bereits einen Tresorordner &quot;VYRQuillbox&quot; und kann nicht als neues portables Laufwerk eingerichtet werden. Wählen Sie ein anderes Laufwerk aus.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Das Setup-Paket enthält das Programm nicht.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Das Programm konnte nicht auf das Laufwerk kopiert werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Ablauf des Kennworts</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Zeitlimit der Anwendung</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselungsmethode:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 Bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 Bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Einbindungsoptionen</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Einbindungsort</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Laufwerkbuchstabe</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Favoritenordner</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung von Sicherungen</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatische Aufbewahrung von Sicherungen aktivieren</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufbewahrter Sicherungen:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Wenn diese Option aktiviert ist, kann der Benutzer das Kennwort eines einzelnen Tresors ändern.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Option für separates Tresorkennwort aktivieren</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>gespeichertes Kennwort zurücksetzen</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Diese Schaltfläche löscht das gespeicherte Kennwort, das auf dem Anmeldebildschirm angeboten wird</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Wenn diese Option ausgewählt ist, wird die Anwendung bei jeder Anmeldung gestartet</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Sie müssen die Anwendung neu starten, damit diese Änderungen wirksam werden</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Willkommen beim Wiederherstellungs-Assistenten.&lt;/b&gt;&lt;br/&gt;Dieser Assistent führt Sie durch die Wiederherstellung der aktuellen Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Wählen Sie den Speicherort, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Wählen Sie die wiederherzustellende Sicherung aus, und klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Verschlüsselungsschlüssel für die ausgewählte Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Die Sicherung enthält eine Kopie des Schlüssels, die jedoch durch ein Kennwort geschützt ist.&lt;/p&gt;&lt;p&gt;Geben Sie das Kennwort ein, das beim Erstellen der Sicherung verwendet wurde, und klicken Sie auf „Weiter“, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Sie haben ein falsches Kennwort eingegeben. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Bitte gehen Sie zurück, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie auf „Wiederherstellen“ klicken, werden alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung ersetzt.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Sicherungsdaten werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Es sind keine weiteren Sicherungsdateien verfügbar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten wurden erfolgreich wiederhergestellt!&lt;br/&gt;Sie können den Assistenten jetzt schließen und auf die wiederhergestellten Daten zugreifen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wählen Sie den wiederherzustellenden Tresor aus</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>Wenn Sie auf „Wiederherstellen“ klicken, werden alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung ersetzt.

Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Zu ersetzender Tresor: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Es gibt keinen Tresor, in den diese Sicherung wiederhergestellt werden kann.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>Der wiederherzustellende Tresor wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden. Der Tresor wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>Die Sicherung wurde kopiert, aber der wiederhergestellte Tresor konnte nicht geladen werden. Versuchen Sie, den Tresor zu reparieren.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Zu ersetzenden Tresor auswählen</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Wählen Sie den zu ersetzenden Tresor:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Erstellen oder fügen Sie zuerst einen Tresor hinzu.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Die Versionsdatei &quot;version.dat&quot; fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Die Schlüsseldatei &quot;keychain.dat&quot; fehlt, ist beschädigt oder enthält nicht den Schlüssel des Tresors.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>Der Index &quot;index.dat&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>Der Index des Ordners &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Die Datendatei von &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>Die Datendatei von &quot;%1&quot; hat nicht die Länge, die ihr Index angibt.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>Die Datendatei von &quot;%1&quot; kann mit dem Schlüssel der Sicherung nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Die Informationsdatei &quot;vaultinfo.dat&quot; fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>Die Sicherung ist beschädigt und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>Der Tresor wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Wählen Sie unten eine wiederherzustellende Datei aus:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Wiederherstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft möchten Sie nach Updates suchen?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden.
Sie verwenden %1 %2. Zurzeit sind keine Updates verfügbar.
Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Die Versionsverwaltung muss die Informationen von %1 Datei(en) aktualisieren.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Die Versionsinformationen sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Es müssen %1 Datei(en) synchronisiert werden.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synchronisierung der Dateien jetzt starten.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Wählen Sie einen Zielordner aus:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>Die Datendatei von %1 ist beschädigt: Sie enthält %2 von %3 Bytes.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Datei %1 kann nicht zum Lesen geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Datei %1 kann nicht zum Schreiben geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>Die Datendatei von %1 gehört nicht dazu oder ist beschädigt: Sie enthält %2 Bytes, erwartet werden %3. Es wurde nichts extrahiert.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Die Datei [%1] ist ungültig und kann nicht geöffnet oder entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Die Datei ist möglicherweise beschädigt oder wurde manipuliert.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Sie können entweder den Dateiverweis löschen oder prüfen, ob das Laufwerk angeschlossen ist, und es erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 ist eine Verknüpfung. Über eine Verknüpfung wird nichts extrahiert.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden
Fehler: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Die Datei [%1] ist gesperrt.
Bitte schließen Sie die Anwendung, die diese Datei sperrt, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>Das Tresorelement von %1 ist nicht mehr vorhanden; die Änderungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Ordnerinformationen werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsselung läuft...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Der ausgewählte Ordner enthält den Ordner des Tresors selbst oder befindet sich darin und kann nicht mit dem Tresor synchronisiert werden. Wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Der ausgewählte Ordner enthält den Einstellungsordner des Programms und kann nicht mit dem Tresor synchronisiert werden. Wählen Sie einen anderen Ordner aus.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>Der Ordner %1 wird nicht synchronisiert: Er enthält den Ordner des Tresors selbst oder den Einstellungsordner des Programms oder befindet sich in einem von beiden.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Fortschritt der Synchronisierung:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Tresor %1 von %2 wird synchronisiert</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Die Synchronisierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diese Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Auf beiden Seiten geändert, beide Fassungen behalten: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Tresor </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> Synchronisierungsstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Vom Tresor auf den Datenträger zu kopierende Elemente:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Vom Datenträger in den Tresor zu kopierende Elemente:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Vom Datenträger zu löschende Elemente:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Aus dem Tresor zu löschende Elemente:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Der Tresor ist synchronisiert</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtuelles Tastenfeld</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Klartext anzeigen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Die Tastatureinstellung konnte nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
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
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Tresorversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Verschlüsselungsart:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger physischer Pfad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorkennwort festlegen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Tresor reparieren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisierungspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Geben Sie ein neues Kennwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut, und geben Sie ein Kennwort ein</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Das Tresorkennwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Das Tresorkennwort wurde gespeichert.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Wählen Sie einen Ordner für die Synchronisierung aus:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Möchten Sie den Tresor auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Fortschritt der Reparatur</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Ein Ordner des Tresors kann nicht gelesen werden. Der Tresor wurde nicht repariert, und es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Nicht wiederhergestellt werden konnten: %1 Namen, %2 Änderungszeiten, %3 leere Ordner.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Kennwort erstellen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Erstellen Sie Ihr Kennwort:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bestätigen Sie Ihr Kennwort:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Kennworthinweis: (optional)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier können Sie einen Kennworthinweis eingeben, der Ihnen hilft, sich an Ihr Kennwort zu erinnern. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder einen Ausdruck, der deutlich genug ist, um Sie zu erinnern, aber so vage, &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;dass niemand Ihr Kennwort erraten kann. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Beispiel: Kennwort: &amp;quot;riverDelta&amp;quot;, Hinweis: &amp;quot;Wasser&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Kennwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Empfehlungen für das Kennwort:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Verwenden Sie mehr als 6 Zeichen</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Verwenden Sie Groß- und Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Verwenden Sie Ziffern und Buchstaben</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Verwenden Sie Sonderzeichen (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ENDBENUTZER-LIZENZVERTRAG FÜR VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;WICHTIG: BITTE LESEN SIE DIESEN VERTRAG SORGFÄLTIG, BEVOR SIE DIE SOFTWARE HERUNTERLADEN, INSTALLIEREN ODER VERWENDEN. LADEN SIE DIE SOFTWARE ERST HERUNTER, INSTALLIEREN ODER VERWENDEN SIE SIE ERST, NACHDEM SIE DIE BEDINGUNGEN DIESES VERTRAGS GELESEN UND AKZEPTIERT HABEN. INDEM SIE &amp;quot;Ich akzeptiere die Lizenzbedingungen&amp;quot; ANKREUZEN UND AUF &amp;quot;Weiter&amp;quot; KLICKEN, ERKLÄREN SIE SICH MIT DIESEN BEDINGUNGEN EINVERSTANDEN UND AN SIE GEBUNDEN.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; bezeichnet das Programm VYR Quillbox lite, seine Verschlüsselungskomponente, seine Dokumentation und jedes Update davon, das der Lizenzgeber Ihnen zur Verfügung stellt, gleich in welcher Form es geliefert wird.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARELIZENZ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vorbehaltlich der Bestimmungen dieses Vertrags gewährt Ihnen der Lizenzgeber eine nicht ausschließliche, nicht übertragbare Lizenz, eine Kopie der Software auf einem Wechseldatenträger oder Computer, der Ihnen gehört oder über den Sie die Kontrolle haben, für Ihre eigenen privaten oder internen geschäftlichen Zwecke zu installieren und zu verwenden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. EINSCHRÄNKUNGEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sie dürfen die Software nur kopieren, soweit dies hier ausdrücklich erlaubt ist, und Sie dürfen die Software weder vermieten, verleasen, verleihen, unterlizenzieren, ändern, übersetzen, zurückentwickeln (Reverse Engineering), dekompilieren noch disassemblieren, es sei denn, das anwendbare Recht erlaubt dies trotz dieser Einschränkung ausdrücklich. Sie dürfen keine Eigentumshinweise der Software entfernen oder ändern.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. GEWÄHRLEISTUNGSAUSSCHLUSS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DIE SOFTWARE WIRD &quot;WIE BESEHEN&quot; OHNE JEGLICHE GEWÄHRLEISTUNG BEREITGESTELLT. SOWEIT GESETZLICH ZULÄSSIG, SCHLIESST DER LIZENZGEBER ALLE AUSDRÜCKLICHEN ODER STILLSCHWEIGENDEN GEWÄHRLEISTUNGEN AUS, EINSCHLIESSLICH DER STILLSCHWEIGENDEN GEWÄHRLEISTUNG DER MARKTGÄNGIGKEIT, DER EIGNUNG FÜR EINEN BESTIMMTEN ZWECK UND DER NICHTVERLETZUNG VON RECHTEN DRITTER. Sie sind dafür verantwortlich, Ihr Kennwort aufzubewahren und Kopien Ihrer Daten anzulegen: Mit einem vergessenen Kennwort verschlüsselte Daten können nicht wiederhergestellt werden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. HAFTUNGSBESCHRÄNKUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;SOWEIT GESETZLICH ZULÄSSIG, HAFTEN DER LIZENZGEBER ODER SEINE LIEFERANTEN IN KEINEM FALL FÜR DATENVERLUSTE, ENTGANGENE GEWINNE ODER INDIREKTE, ZUFÄLLIGE, BESONDERE ODER FOLGESCHÄDEN, DIE AUS DER VERWENDUNG ODER DER UNMÖGLICHKEIT DER VERWENDUNG DER SOFTWARE ENTSTEHEN, SELBST WENN AUF DIE MÖGLICHKEIT SOLCHER SCHÄDEN HINGEWIESEN WURDE. DIE GESAMTE HAFTUNG DES LIZENZGEBERS IST AUF DEN BETRAG BESCHRÄNKT, DEN SIE FÜR DIE SOFTWARE BEZAHLT HABEN.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. EINGESCHRÄNKTE RECHTE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software ist kommerzielle Computersoftware. Die Verwendung, Vervielfältigung oder Offenlegung durch eine Regierungsbehörde unterliegt den Einschränkungen, die nach den anwendbaren Vorschriften für kommerzielle Computersoftware gelten.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. ÜBERTRAGUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sie dürfen die Software zusammen mit dem Speichermedium, auf dem sie geliefert wurde, an einen anderen Benutzer übertragen, sofern Sie keine Kopie behalten und der Empfänger die Bestimmungen dieses Vertrags akzeptiert.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. KÜNDIGUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dieser Vertrag bleibt bis zu seiner Beendigung wirksam. Er endet automatisch, wenn Sie eine seiner Bestimmungen nicht einhalten. Mit der Beendigung müssen Sie die Verwendung der Software einstellen und alle Kopien davon vernichten. Ihre verschlüsselten Daten bleiben Ihr Eigentum.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. AKTIVITÄTEN MIT HOHEM RISIKO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software ist nicht fehlertolerant und ist weder für den Einsatz in gefährlichen Umgebungen, die einen ausfallsicheren Betrieb erfordern, konzipiert noch dafür bestimmt, etwa für den Betrieb kerntechnischer Anlagen, von Flugnavigations- oder Kommunikationssystemen, der Flugsicherung oder lebenserhaltender Geräte, bei denen ein Versagen der Software zu Tod, Körperverletzung oder schweren Sach- oder Umweltschäden führen könnte.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPEN-SOURCE-SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software enthält Komponenten, die unter Open-Source-Lizenzen lizenziert sind, darunter die Kryptografiebibliothek OpenSSL und das Qt-Toolkit. Für diese Komponenten gelten ihre eigenen Lizenzen, die unten wiedergegeben oder mit der Software geliefert werden; keine Bestimmung dieses Vertrags schränkt Ihre Rechte aus diesen Lizenzen ein.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALLGEMEINES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dieser Vertrag stellt die gesamte Vereinbarung zwischen Ihnen und dem Lizenzgeber über die Software dar. Sollte eine Bestimmung für nicht durchsetzbar befunden werden, bleiben die übrigen Bestimmungen voll wirksam. Der Verzicht auf eine Bestimmung gilt nicht als Verzicht auf eine andere Bestimmung oder auf dieselbe Bestimmung zu einem anderen Zeitpunkt.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ENDBENUTZER-LIZENZVERTRAG FÜR DIE VYR-PRODUKTFAMILIE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;WICHTIG: BITTE LESEN SIE DIESEN VERTRAG SORGFÄLTIG, BEVOR SIE DIE SOFTWARE HERUNTERLADEN, INSTALLIEREN ODER VERWENDEN. LADEN SIE DIE SOFTWARE ERST HERUNTER, INSTALLIEREN ODER VERWENDEN SIE SIE ERST, NACHDEM SIE DIE BEDINGUNGEN DIESES VERTRAGS GELESEN UND AKZEPTIERT HABEN. INDEM SIE &amp;quot;Ich akzeptiere die Lizenzbedingungen&amp;quot; ANKREUZEN UND AUF &amp;quot;Weiter&amp;quot; KLICKEN, ERKLÄREN SIE SICH MIT DIESEN BEDINGUNGEN EINVERSTANDEN UND AN SIE GEBUNDEN.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Software&amp;quot; bezeichnet das Programm der VYR-Produktfamilie, seine Verschlüsselungskomponente, seine Dokumentation und jedes Update davon, das der Lizenzgeber Ihnen zur Verfügung stellt, gleich in welcher Form es geliefert wird.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. SOFTWARELIZENZ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vorbehaltlich der Bestimmungen dieses Vertrags gewährt Ihnen der Lizenzgeber eine nicht ausschließliche, nicht übertragbare Lizenz, eine Kopie der Software auf einem Wechseldatenträger oder Computer, der Ihnen gehört oder über den Sie die Kontrolle haben, für Ihre eigenen privaten oder internen geschäftlichen Zwecke zu installieren und zu verwenden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. EINSCHRÄNKUNGEN&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sie dürfen die Software nur kopieren, soweit dies hier ausdrücklich erlaubt ist, und Sie dürfen die Software weder vermieten, verleasen, verleihen, unterlizenzieren, ändern, übersetzen, zurückentwickeln (Reverse Engineering), dekompilieren noch disassemblieren, es sei denn, das anwendbare Recht erlaubt dies trotz dieser Einschränkung ausdrücklich. Sie dürfen keine Eigentumshinweise der Software entfernen oder ändern.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. GEWÄHRLEISTUNGSAUSSCHLUSS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DIE SOFTWARE WIRD &quot;WIE BESEHEN&quot; OHNE JEGLICHE GEWÄHRLEISTUNG BEREITGESTELLT. SOWEIT GESETZLICH ZULÄSSIG, SCHLIESST DER LIZENZGEBER ALLE AUSDRÜCKLICHEN ODER STILLSCHWEIGENDEN GEWÄHRLEISTUNGEN AUS, EINSCHLIESSLICH DER STILLSCHWEIGENDEN GEWÄHRLEISTUNG DER MARKTGÄNGIGKEIT, DER EIGNUNG FÜR EINEN BESTIMMTEN ZWECK UND DER NICHTVERLETZUNG VON RECHTEN DRITTER. Sie sind dafür verantwortlich, Ihr Kennwort aufzubewahren und Kopien Ihrer Daten anzulegen: Mit einem vergessenen Kennwort verschlüsselte Daten können nicht wiederhergestellt werden.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. HAFTUNGSBESCHRÄNKUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;SOWEIT GESETZLICH ZULÄSSIG, HAFTEN DER LIZENZGEBER ODER SEINE LIEFERANTEN IN KEINEM FALL FÜR DATENVERLUSTE, ENTGANGENE GEWINNE ODER INDIREKTE, ZUFÄLLIGE, BESONDERE ODER FOLGESCHÄDEN, DIE AUS DER VERWENDUNG ODER DER UNMÖGLICHKEIT DER VERWENDUNG DER SOFTWARE ENTSTEHEN, SELBST WENN AUF DIE MÖGLICHKEIT SOLCHER SCHÄDEN HINGEWIESEN WURDE. DIE GESAMTE HAFTUNG DES LIZENZGEBERS IST AUF DEN BETRAG BESCHRÄNKT, DEN SIE FÜR DIE SOFTWARE BEZAHLT HABEN.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. EINGESCHRÄNKTE RECHTE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software ist kommerzielle Computersoftware. Die Verwendung, Vervielfältigung oder Offenlegung durch eine Regierungsbehörde unterliegt den Einschränkungen, die nach den anwendbaren Vorschriften für kommerzielle Computersoftware gelten.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. ÜBERTRAGUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sie dürfen die Software zusammen mit dem Speichermedium, auf dem sie geliefert wurde, an einen anderen Benutzer übertragen, sofern Sie keine Kopie behalten und der Empfänger die Bestimmungen dieses Vertrags akzeptiert.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. KÜNDIGUNG&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dieser Vertrag bleibt bis zu seiner Beendigung wirksam. Er endet automatisch, wenn Sie eine seiner Bestimmungen nicht einhalten. Mit der Beendigung müssen Sie die Verwendung der Software einstellen und alle Kopien davon vernichten. Ihre verschlüsselten Daten bleiben Ihr Eigentum.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. AKTIVITÄTEN MIT HOHEM RISIKO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software ist nicht fehlertolerant und ist weder für den Einsatz in gefährlichen Umgebungen, die einen ausfallsicheren Betrieb erfordern, konzipiert noch dafür bestimmt, etwa für den Betrieb kerntechnischer Anlagen, von Flugnavigations- oder Kommunikationssystemen, der Flugsicherung oder lebenserhaltender Geräte, bei denen ein Versagen der Software zu Tod, Körperverletzung oder schweren Sach- oder Umweltschäden führen könnte.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. OPEN-SOURCE-SOFTWARE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Software enthält Komponenten, die unter Open-Source-Lizenzen lizenziert sind, darunter die Kryptografiebibliothek OpenSSL und das Qt-Toolkit. Für diese Komponenten gelten ihre eigenen Lizenzen, die unten wiedergegeben oder mit der Software geliefert werden; keine Bestimmung dieses Vertrags schränkt Ihre Rechte aus diesen Lizenzen ein.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. ALLGEMEINES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dieser Vertrag stellt die gesamte Vereinbarung zwischen Ihnen und dem Lizenzgeber über die Software dar. Sollte eine Bestimmung für nicht durchsetzbar befunden werden, bleiben die übrigen Bestimmungen voll wirksam. Der Verzicht auf eine Bestimmung gilt nicht als Verzicht auf eine andere Bestimmung oder auf dieselbe Bestimmung zu einem anderen Zeitpunkt.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Suche nach Updates&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Diese Anwendung kontaktiert regelmäßig einen Server im Internet, um festzustellen, ob eine neuere Version verfügbar ist. Dabei werden nur die Programmversion, das Betriebssystem und die Sprache des Programms übermittelt. Sie können die automatische Suche jederzeit im Dialogfeld für die Suche nach Updates deaktivieren.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Dieses Produkt verwendet OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Alle Rechte vorbehalten.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 ist unter der Apache License, Version 2.0, lizenziert:&lt;/p&gt;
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
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez votre mot de passe actuel :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Saisissez à nouveau votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice qui vous aidera à vous souvenir de votre mot de passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Choisissez un mot ou une phrase suffisamment clair pour vous le rappeler, mais assez vague &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;pour que personne ne puisse deviner votre mot de passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exemple : mot de passe : &amp;quot;riverDelta&amp;quot;, indice : &amp;quot;eau&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations pour le mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>L&apos;indice du mot de passe n&apos;a pas pu être enregistré : le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant a expiré</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Choisissez un dossier dans lequel extraire le ou les fichiers :</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Saisissez un nom pour le nouveau dossier :</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant le nom indiqué existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le répertoire « %1 »</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va être modifiée. Voulez-vous vraiment renommer le fichier ?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant le nom indiqué existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre-fort intitulé [%1]. Tous les fichiers de ce coffre-fort seront également supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment supprimer le dossier sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression du fichier</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 est ou contient un coffre-fort ou les paramètres du programme et ne peut pas être copié ni déplacé.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>Impossible de placer des fichiers dans %1 : cet emplacement se trouve dans un coffre-fort ou dans les paramètres du programme.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contient déjà un fichier nommé &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une restriction du système de fichiers de la clé USB, ou le lecteur est plein.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 ne peut pas extraire certains des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de répertoire dans le chemin indiqué.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier « %1 ». Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes ; le fichier ne peut pas être copié.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés sont extraits vers : [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 n&apos;est ni un fichier ni un dossier et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Impossible de copier le fichier %1 vers %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossible de charger ce coffre-fort. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre-fort a été supprimé manuellement. Erreur : %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossible de charger ce coffre-fort. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre-fort a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre-fort</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L&apos;emplacement du coffre-fort est accessible, mais le coffre-fort n&apos;a pas pu être chargé. Voulez-vous essayer de réparer le coffre-fort ?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L&apos;application ne peut pas ouvrir ce fichier, car elle ne trouve aucun éditeur pour ce type de fichier.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Ce fichier est déjà ouvert ou en cours d&apos;utilisation. Erreur : %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer un fichier</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Coffre-fort endommagé !</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Le coffre-fort est endommagé. Voulez-vous essayer de réparer le coffre-fort maintenant ?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Récupérer maintenant</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Récupérer plus tard</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Supprimer les fichiers orphelins</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protection du coffre-fort : %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilisé)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres sur le disque sur</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être ajoutés à un coffre-fort. Les éléments suivants ont été ignorés :
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossible de déplacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Un téléchargement est déjà en cours.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Seules les adresses HTTPS sont téléchargées.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>L&apos;adresse ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Aucun dossier privé pour le téléchargement.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La vérification de la signature du téléchargement a échoué.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Trop de redirections.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>Redirection vers une adresse non HTTPS refusée.</translation>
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
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Cette copie du programme ne s&apos;exécute pas depuis son lecteur et ne peut pas installer de mise à jour.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Impossible d&apos;installer le processus.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Impossible de mettre à jour l&apos;application.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;application va maintenant appliquer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Impossible d&apos;enregistrer ces coffres-forts : %1. Ils restent ouverts, et leurs modifications seront écrites dès que possible.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Impossible d&apos;enregistrer ces coffres-forts : %1. Si vous quittez maintenant, leurs dernières modifications seront perdues. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Vous devez patienter 1 minute avant de réessayer de vous connecter.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice de mot de passe</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Échec de la lecture du fichier des systèmes de fichiers (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre-fort de votre clé USB est introuvable. Voulez-vous en créer un nouveau ?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>Impossible de charger le coffre-fort %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n&apos;est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Impossible de modifier le mot de passe : la liste des coffres-forts ne peut pas être écrite. Aucune modification n&apos;a été effectuée.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Impossible de modifier le mot de passe : le fichier de clé du coffre-fort ne peut pas être écrit. Aucune modification n&apos;a été effectuée.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d&apos;expiration. Il est recommandé de changer souvent de mot de passe afin de garantir un niveau de sécurité maximal. Voulez-vous le modifier maintenant ?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 ne trouve aucun dossier pour ses fichiers.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici :
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Vérifiez que votre clé USB est formatée et qu&apos;elle n&apos;est pas protégée en écriture.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 ne peut pas continuer, car la clé USB contient déjà un coffre-fort. Supprimez-le et réessayez.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Un coffre-fort existe déjà sur la clé USB. Voulez-vous utiliser ce coffre-fort ?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre-fort :</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Aucun fichier d&apos;index n&apos;a été trouvé pour ce coffre-fort. Veuillez lancer une réparation !</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce mot de passe n&apos;est pas le bon pour ce coffre-fort. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Créer un mot de passe</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Impossible d&apos;écrire la liste des coffres-forts.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Il n&apos;y a rien à sauvegarder, car votre coffre-fort ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre-fort %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La sauvegarde s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>La sauvegarde du coffre-fort %1 a échoué ; aucune sauvegarde n&apos;a été conservée. Vérifiez que l&apos;emplacement des sauvegardes est accessible en écriture et dispose de suffisamment d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Aucun fichier de sauvegarde ne se trouve dans l&apos;emplacement des sauvegardes</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car la clé USB utilisée a été retirée. Cliquez sur OK pour quitter %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Options</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Récupération de la liste des fichiers à synchroniser...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser ce dossier :</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriétés du dossier</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriétés du coffre-fort</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Impossible de créer un coffre-fort dans le dossier des paramètres du programme. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>Le dossier sélectionné appartient à un autre coffre-fort. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>Le dossier sélectionné contient déjà un coffre-fort. Utilisez « Ajouter un coffre-fort existant » pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>Le dossier sélectionné n&apos;est pas vide. Voulez-vous y créer le coffre-fort ?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Sélectionnez un emplacement pour le nouveau coffre-fort :</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre-fort portant le nom indiqué existe déjà. Indiquez un autre nom de coffre-fort et réessayez.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Choisissez le dossier de vos coffres-forts existants :</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Le dossier sélectionné ne contient pas de coffre-fort.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Un coffre-fort portant le nom indiqué existe déjà. Indiquez un autre nom de coffre-fort et réessayez.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Un coffre-fort portant le même nom existe déjà.
Saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Saisissez un nom de coffre-fort valide.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d&apos;ajouter ce coffre-fort. Erreur : %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>le coffre-fort ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment supprimer le coffre-fort sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un coffre-fort.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Le paquet n&apos;indique pas ce qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Le paquet est destiné à un autre système.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Le paquet n&apos;est pas une mise à jour.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Le paquet n&apos;est pas un paquet d&apos;installation.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Cette version est plus ancienne que la vôtre.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Vous avez déjà cette version.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Le paquet est incomplet.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>La version de ce programme est inconnue.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Le paquet contient un nom de fichier non autorisé.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Le paquet n&apos;a pas pu être décompressé dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Le paquet est endommagé.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Le paquet de mise à jour est trop volumineux.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>La signature du paquet n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Le paquet n&apos;a pas de signature.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>Le coffre-fort %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir la page d&apos;assistance. Vous pouvez la consulter à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Ces fichiers n&apos;existent pas et ont été ignorés :
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>Le lecteur qui contient %1 a été retiré.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mes fichiers protégés</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre-fort</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Ajouter un coffre-fort existant</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre-fort</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Ouvrir dans l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre-fort</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Sauvegarder les données du coffre-fort</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurer les données du coffre-fort</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Ajouter un partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Suivi des versions</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistance en ligne...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Veuillez utiliser des caractères anglais</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Clavier virtuel</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossible de déplacer</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement en cours...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;application ne peut pas ajouter d&apos;autres fichiers, car le disque du coffre-fort est plein.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement en cours...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Supprimer la référence au fichier</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajouter un coffre-fort ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajouter un fichier ou créer un dossier ici</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Nom d&apos;élément non valide.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nom de classe non valide dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>Le caractère « %1 » (U+%2) ne peut pas être utilisé dans un mot de passe.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;assistant de nouveau périphérique.

Cet assistant vous guide tout au long de la configuration d&apos;une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Sélectionnez un lecteur USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Périphérique configuré avec succès !

Vous pouvez maintenant fermer cet assistant et retirer le périphérique.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Ce lecteur contient déjà un dossier de coffre-fort &quot;VYRQuillbox&quot; et ne peut pas devenir un nouveau lecteur portable. Veuillez choisir un autre lecteur.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Le package d&apos;installation ne contient pas le programme.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Impossible de copier le programme sur le lecteur.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Le programme ne peut pas continuer.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais d&apos;expiration</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours :</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Délai désactivé</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai d&apos;inactivité de l&apos;application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes :</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression des fichiers</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée :</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettre de lecteur</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Dossier Favoris</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes à conserver :</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement des sauvegardes</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données d&apos;application</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>L&apos;activation de cette option permet à l&apos;utilisateur de modifier le mot de passe d&apos;un coffre-fort individuel.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activer l&apos;option de mot de passe distinct par coffre-fort</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>réinitialiser le mot de passe mémorisé</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Ce bouton efface le mot de passe mémorisé qui est proposé sur l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si cette option est cochée, l&apos;application démarre à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Vous devez redémarrer l&apos;application pour que ces modifications prennent effet</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Bienvenue dans l&apos;assistant de restauration.&lt;/b&gt;&lt;br/&gt;Cet assistant vous guide tout au long de la restauration des données actuelles à partir d&apos;une sauvegarde antérieure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Choisissez l&apos;emplacement à restaurer à partir du fichier de sauvegarde, puis cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Sélectionnez la sauvegarde à restaurer, puis cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ancienneté</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n&apos;est pas disponible. &lt;/p&gt;&lt;p&gt;Une copie de la clé se trouve dans la sauvegarde, mais elle est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Saisissez le mot de passe utilisé au moment de la sauvegarde, puis cliquez sur « Suivant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Vous avez saisi un mot de passe incorrect. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En cliquant sur « Restaurer », vous remplacerez toutes les données du coffre-fort sélectionné par les données de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur « Précédent » si des modifications sont nécessaires avant de continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Restauration des données de sauvegarde en cours.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Aucun autre fichier de sauvegarde n&apos;est disponible.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les données ont été restaurées avec succès !&lt;br/&gt;Vous pouvez maintenant fermer l&apos;assistant et accéder aux données restaurées.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre-fort à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre-fort non répertorié</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>En cliquant sur « Restaurer », vous remplacerez toutes les données du coffre-fort sélectionné par les données de la sauvegarde.

Cliquez sur « Précédent » si des modifications sont nécessaires avant de continuer.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Coffre-fort à remplacer : %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Il n&apos;existe aucun coffre-fort dans lequel restaurer cette sauvegarde.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>Le coffre-fort à restaurer est introuvable.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Impossible de restaurer la sauvegarde. Le coffre-fort n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>La sauvegarde a été copiée, mais le coffre-fort restauré n&apos;a pas pu être chargé. Essayez de réparer le coffre-fort.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre-fort. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Sélectionnez le coffre à remplacer</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Choisissez le coffre à remplacer :</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Créez ou ajoutez d&apos;abord un coffre.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>Son fichier de version &quot;version.dat&quot; est absent ou endommagé.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>Son fichier de clé &quot;keychain.dat&quot; est absent, endommagé ou ne contient pas la clé du coffre.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>Son index &quot;index.dat&quot; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>L&apos;index du dossier &quot;%1&quot; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>Le fichier de données de &quot;%1&quot; est absent.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>Le fichier de données de &quot;%1&quot; n&apos;a pas la longueur indiquée par son index.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>Le fichier de données de &quot;%1&quot; ne peut pas être lu avec la clé de la sauvegarde.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>Son fichier d&apos;informations &quot;vaultinfo.dat&quot; est absent ou endommagé.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>La sauvegarde est endommagée et ne peut pas être restaurée.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>Le coffre a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Sélectionnez ci-dessous un fichier à restaurer :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour ?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d&apos;utiliser %1
Vous utilisez %1 %2. Aucune mise à jour n&apos;est disponible pour le moment.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Le suivi des versions doit mettre à jour les informations de %1 fichier(s).</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Les informations de version sont à jour.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>%1 fichier(s) à synchroniser.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Lancer la synchronisation des fichiers maintenant.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier de destination :</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>Le fichier de données de %1 est endommagé : il contient %2 de ses %3 octets.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture
Erreur : %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>Le fichier de données de %1 ne lui appartient pas ou est endommagé : il contient %2 octets alors que %3 sont attendus. Rien n’a été extrait.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Le fichier [%1] n&apos;est pas valide et ne peut être ni ouvert ni déchiffré.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Le fichier est peut-être endommagé ou a été falsifié.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Vous pouvez supprimer la référence au fichier ou vérifier que le lecteur est connecté, puis réessayer.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 est un lien. Rien n&apos;est extrait à travers un lien.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Impossible de créer le dossier %1
Erreur : %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Le fichier [%1] est verrouillé.
Veuillez fermer l&apos;application qui verrouille ce fichier, puis réessayer.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>L&apos;élément de coffre-fort de %1 n&apos;existe plus ; les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mise à jour des informations du dossier</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement en cours...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé :</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Le dossier sélectionné contient le dossier propre au coffre-fort ou se trouve à l&apos;intérieur de celui-ci, et ne peut pas être synchronisé avec le coffre-fort. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Le dossier sélectionné contient le dossier des paramètres du programme et ne peut pas être synchronisé avec le coffre-fort. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>Le dossier %1 n&apos;est pas synchronisé : il contient le dossier propre au coffre-fort ou le dossier des paramètres du programme, ou se trouve à l&apos;intérieur de l&apos;un d&apos;eux.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progression de la synchronisation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synchronisation du coffre-fort %1 sur %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La synchronisation s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La réparation s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmation de suppression de fichier</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous va être supprimé définitivement. Voulez-vous continuer ?
Si vous continuez, vous ne pourrez plus récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Modifiés des deux côtés, les deux versions sont conservées : %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Coffre-fort </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> : état de la synchronisation</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Éléments à copier du coffre-fort vers le disque :</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Éléments à copier du disque vers le coffre-fort :</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Éléments à supprimer du disque :</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Éléments à supprimer du coffre-fort :</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Le coffre-fort est synchronisé</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Pavé virtuel</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Afficher en clair</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Le réglage du clavier n&apos;a pas pu être enregistré : le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Chemin complet :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Version du coffre-fort :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin physique complet :</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre-fort</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Réparer le coffre-fort</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation :</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre-fort</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Saisissez un nouveau mot de passe pour chiffrer la clé :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Impossible d&apos;enregistrer le mot de passe du coffre-fort.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Le mot de passe du coffre-fort a été enregistré.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser :</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Voulez-vous mettre à niveau le coffre-fort vers la version la plus récente ?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Un dossier du coffre-fort ne peut pas être lu. Le coffre-fort n&apos;a pas été réparé et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Impossible de récupérer : %1 noms, %2 dates de modification, %3 dossiers vides.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice qui vous aidera à vous souvenir de votre mot de passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Choisissez un mot ou une phrase suffisamment clair pour vous le rappeler, mais assez vague &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;pour que personne ne puisse deviner votre mot de passe. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(exemple : mot de passe : &amp;quot;riverDelta&amp;quot;, indice : &amp;quot;eau&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations pour le mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRAT DE LICENCE UTILISATEUR FINAL DE VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANT : VEUILLEZ LIRE ATTENTIVEMENT CE CONTRAT AVANT DE TÉLÉCHARGER, D&apos;INSTALLER OU D&apos;UTILISER LE LOGICIEL. NE TÉLÉCHARGEZ, N&apos;INSTALLEZ ET N&apos;UTILISEZ PAS LE LOGICIEL AVANT D&apos;AVOIR LU ET ACCEPTÉ LES TERMES DE CE CONTRAT. EN COCHANT &amp;quot;J&apos;accepte les termes du contrat de licence&amp;quot; ET EN CLIQUANT SUR &amp;quot;Suivant&amp;quot;, VOUS ACCEPTEZ D&apos;ÊTRE LIÉ PAR CES TERMES.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le terme &amp;quot;Logiciel&amp;quot; désigne le programme VYR Quillbox lite, son moteur de chiffrement, sa documentation et chacune de ses mises à jour que le Concédant met à votre disposition, quelle que soit la forme sous laquelle il est fourni.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENCE DU LOGICIEL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sous réserve des termes du présent Contrat, le Concédant vous accorde une licence non exclusive et non transférable vous permettant d&apos;installer et d&apos;utiliser une copie du Logiciel sur un périphérique de stockage amovible ou un ordinateur dont vous êtes propriétaire ou dont vous avez le contrôle, pour vos besoins personnels ou professionnels internes.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICTIONS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous ne pouvez pas copier le Logiciel, sauf dans la mesure expressément autorisée ici, et vous ne pouvez pas louer, donner en crédit-bail, prêter, concéder en sous-licence, modifier, traduire, désosser (rétro-ingénierie), décompiler ou désassembler le Logiciel, sauf dans la mesure où la loi applicable l&apos;autorise expressément nonobstant cette limitation. Vous ne pouvez pas supprimer ou modifier les mentions de propriété du Logiciel.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXCLUSION DE GARANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;LE LOGICIEL EST FOURNI &quot;EN L&apos;ÉTAT&quot;, SANS GARANTIE D&apos;AUCUNE SORTE. DANS TOUTE LA MESURE PERMISE PAR LA LOI, LE CONCÉDANT EXCLUT TOUTE GARANTIE, EXPRESSE OU IMPLICITE, Y COMPRIS LES GARANTIES IMPLICITES DE QUALITÉ MARCHANDE, D&apos;ADÉQUATION À UN USAGE PARTICULIER ET D&apos;ABSENCE DE CONTREFAÇON. Il vous incombe de conserver votre mot de passe et des copies de vos données : les données chiffrées avec un mot de passe oublié ne peuvent pas être récupérées.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITATION DE RESPONSABILITÉ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DANS TOUTE LA MESURE PERMISE PAR LA LOI, LE CONCÉDANT OU SES FOURNISSEURS NE POURRONT EN AUCUN CAS ÊTRE TENUS RESPONSABLES D&apos;UNE PERTE DE DONNÉES, D&apos;UN MANQUE À GAGNER OU DE TOUT DOMMAGE INDIRECT, ACCESSOIRE, SPÉCIAL OU CONSÉCUTIF RÉSULTANT DE L&apos;UTILISATION OU DE L&apos;IMPOSSIBILITÉ D&apos;UTILISER LE LOGICIEL, MÊME S&apos;ILS ONT ÉTÉ AVISÉS DE LA POSSIBILITÉ DE TELS DOMMAGES. LA RESPONSABILITÉ TOTALE DU CONCÉDANT NE POURRA EXCÉDER LE MONTANT QUE VOUS AVEZ PAYÉ POUR LE LOGICIEL.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DROITS RESTREINTS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel est un logiciel informatique commercial. Son utilisation, sa reproduction ou sa divulgation par une administration publique sont soumises aux restrictions applicables aux logiciels informatiques commerciaux en vertu de la réglementation en vigueur.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFERT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous pouvez transférer le Logiciel à un autre utilisateur avec le périphérique de stockage sur lequel il a été fourni, à condition de n&apos;en conserver aucune copie et que le destinataire accepte les termes du présent Contrat.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RÉSILIATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le présent Contrat reste en vigueur jusqu&apos;à sa résiliation. Il est résilié automatiquement si vous ne respectez pas l&apos;un de ses termes. En cas de résiliation, vous devez cesser d&apos;utiliser le Logiciel et en détruire toutes les copies. Vos données chiffrées restent votre propriété.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVITÉS À HAUT RISQUE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel n&apos;est pas tolérant aux pannes et n&apos;est ni conçu ni destiné à être utilisé dans des environnements dangereux exigeant un fonctionnement à sécurité intégrée, tels que l&apos;exploitation d&apos;installations nucléaires, de systèmes de navigation ou de communication aérienne, le contrôle du trafic aérien ou les appareils de maintien en vie, dans lesquels une défaillance du Logiciel pourrait entraîner la mort, des blessures corporelles ou de graves dommages matériels ou environnementaux.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. LOGICIELS OPEN SOURCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel contient des composants distribués sous licences open source, parmi lesquels la bibliothèque cryptographique OpenSSL et la boîte à outils Qt. Ces composants sont régis par leurs propres licences, reproduites ci-dessous ou fournies avec le Logiciel ; aucune disposition du présent Contrat ne limite les droits que vous confèrent ces licences.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSITIONS GÉNÉRALES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le présent Contrat constitue l&apos;intégralité de l&apos;accord entre vous et le Concédant concernant le Logiciel. Si une disposition est jugée inapplicable, les autres dispositions restent pleinement en vigueur. La renonciation à l&apos;une des clauses ne vaut pas renonciation à une autre clause ni à la même clause à un autre moment.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;CONTRAT DE LICENCE UTILISATEUR FINAL DE LA GAMME DE PRODUITS VYR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;IMPORTANT : VEUILLEZ LIRE ATTENTIVEMENT CE CONTRAT AVANT DE TÉLÉCHARGER, D&apos;INSTALLER OU D&apos;UTILISER LE LOGICIEL. NE TÉLÉCHARGEZ, N&apos;INSTALLEZ ET N&apos;UTILISEZ PAS LE LOGICIEL AVANT D&apos;AVOIR LU ET ACCEPTÉ LES TERMES DE CE CONTRAT. EN COCHANT &amp;quot;J&apos;accepte les termes du contrat de licence&amp;quot; ET EN CLIQUANT SUR &amp;quot;Suivant&amp;quot;, VOUS ACCEPTEZ D&apos;ÊTRE LIÉ PAR CES TERMES.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le terme &amp;quot;Logiciel&amp;quot; désigne le programme de la gamme de produits VYR, son moteur de chiffrement, sa documentation et chacune de ses mises à jour que le Concédant met à votre disposition, quelle que soit la forme sous laquelle il est fourni.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. LICENCE DU LOGICIEL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Sous réserve des termes du présent Contrat, le Concédant vous accorde une licence non exclusive et non transférable vous permettant d&apos;installer et d&apos;utiliser une copie du Logiciel sur un périphérique de stockage amovible ou un ordinateur dont vous êtes propriétaire ou dont vous avez le contrôle, pour vos besoins personnels ou professionnels internes.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. RESTRICTIONS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous ne pouvez pas copier le Logiciel, sauf dans la mesure expressément autorisée ici, et vous ne pouvez pas louer, donner en crédit-bail, prêter, concéder en sous-licence, modifier, traduire, désosser (rétro-ingénierie), décompiler ou désassembler le Logiciel, sauf dans la mesure où la loi applicable l&apos;autorise expressément nonobstant cette limitation. Vous ne pouvez pas supprimer ou modifier les mentions de propriété du Logiciel.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. EXCLUSION DE GARANTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;LE LOGICIEL EST FOURNI &quot;EN L&apos;ÉTAT&quot;, SANS GARANTIE D&apos;AUCUNE SORTE. DANS TOUTE LA MESURE PERMISE PAR LA LOI, LE CONCÉDANT EXCLUT TOUTE GARANTIE, EXPRESSE OU IMPLICITE, Y COMPRIS LES GARANTIES IMPLICITES DE QUALITÉ MARCHANDE, D&apos;ADÉQUATION À UN USAGE PARTICULIER ET D&apos;ABSENCE DE CONTREFAÇON. Il vous incombe de conserver votre mot de passe et des copies de vos données : les données chiffrées avec un mot de passe oublié ne peuvent pas être récupérées.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. LIMITATION DE RESPONSABILITÉ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;DANS TOUTE LA MESURE PERMISE PAR LA LOI, LE CONCÉDANT OU SES FOURNISSEURS NE POURRONT EN AUCUN CAS ÊTRE TENUS RESPONSABLES D&apos;UNE PERTE DE DONNÉES, D&apos;UN MANQUE À GAGNER OU DE TOUT DOMMAGE INDIRECT, ACCESSOIRE, SPÉCIAL OU CONSÉCUTIF RÉSULTANT DE L&apos;UTILISATION OU DE L&apos;IMPOSSIBILITÉ D&apos;UTILISER LE LOGICIEL, MÊME S&apos;ILS ONT ÉTÉ AVISÉS DE LA POSSIBILITÉ DE TELS DOMMAGES. LA RESPONSABILITÉ TOTALE DU CONCÉDANT NE POURRA EXCÉDER LE MONTANT QUE VOUS AVEZ PAYÉ POUR LE LOGICIEL.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. DROITS RESTREINTS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel est un logiciel informatique commercial. Son utilisation, sa reproduction ou sa divulgation par une administration publique sont soumises aux restrictions applicables aux logiciels informatiques commerciaux en vertu de la réglementation en vigueur.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. TRANSFERT&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous pouvez transférer le Logiciel à un autre utilisateur avec le périphérique de stockage sur lequel il a été fourni, à condition de n&apos;en conserver aucune copie et que le destinataire accepte les termes du présent Contrat.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. RÉSILIATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le présent Contrat reste en vigueur jusqu&apos;à sa résiliation. Il est résilié automatiquement si vous ne respectez pas l&apos;un de ses termes. En cas de résiliation, vous devez cesser d&apos;utiliser le Logiciel et en détruire toutes les copies. Vos données chiffrées restent votre propriété.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ACTIVITÉS À HAUT RISQUE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel n&apos;est pas tolérant aux pannes et n&apos;est ni conçu ni destiné à être utilisé dans des environnements dangereux exigeant un fonctionnement à sécurité intégrée, tels que l&apos;exploitation d&apos;installations nucléaires, de systèmes de navigation ou de communication aérienne, le contrôle du trafic aérien ou les appareils de maintien en vie, dans lesquels une défaillance du Logiciel pourrait entraîner la mort, des blessures corporelles ou de graves dommages matériels ou environnementaux.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. LOGICIELS OPEN SOURCE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le Logiciel contient des composants distribués sous licences open source, parmi lesquels la bibliothèque cryptographique OpenSSL et la boîte à outils Qt. Ces composants sont régis par leurs propres licences, reproduites ci-dessous ou fournies avec le Logiciel ; aucune disposition du présent Contrat ne limite les droits que vous confèrent ces licences.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. DISPOSITIONS GÉNÉRALES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le présent Contrat constitue l&apos;intégralité de l&apos;accord entre vous et le Concédant concernant le Logiciel. Si une disposition est jugée inapplicable, les autres dispositions restent pleinement en vigueur. La renonciation à l&apos;une des clauses ne vaut pas renonciation à une autre clause ni à la même clause à un autre moment.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Recherche de mises à jour&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Cette application contacte régulièrement un serveur sur Internet pour savoir si une version plus récente est disponible. Seuls la version du programme, le système d&apos;exploitation et la langue du programme sont transmis. Vous pouvez désactiver la recherche automatique à tout moment dans la boîte de dialogue de recherche de mises à jour.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Ce produit utilise OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Tous droits réservés.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 est distribué sous la licence Apache, version 2.0 :&lt;/p&gt;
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
        <translation>J&apos;accepte les termes du contrat de licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>

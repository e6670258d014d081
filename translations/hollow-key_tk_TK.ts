<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Programma üpjünçiliginiň ygtyýarnama ylalaşygy</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Sene</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Paroly üýtget</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Häzirki parolyňyzy giriziň:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Wirtual klawiatura</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Täze parolyňyzy giriziň:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Täze parolyňyzy gaýtadan giriziň:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parol üçin ýatlatma: (hökmany däl)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Bu ýerde parolyňyzy ýatda saklamaga kömek etjek ýatlatmany ýazyp bilersiňiz. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Size ýatladar ýaly ýeterlik düşnükli, emma hiç kimiň parolyňyzy &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;çaklap bilmez ýaly ýeterlik gümürtik söz ýa-da söz düzümini saýlamaga çalyşyň. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(mysal: parol: &amp;quot;riverDelta&amp;quot; ýatlatma: &amp;quot;suw&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parolyň berkligi:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Parol üçin maslahatlar:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6-dan köp nyşan ulanyň</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Baş we setir harplaryny ulanyň</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Sanlary we harplary ulanyň</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Ýörite nyşanlary ulanyň (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>Açarsöz ýatlatmasyny ýazdyryp bolmady: sazlamalar faýlyny ýazyp bolanok.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Faýly pozmak isleýändigiňize ynanýarsyňyzmy?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soragy mundan beýläk bermeli däl.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Hawa</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ýok</translation>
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
        <translation>Uzakdaky serwer bilen baglanyşygyň garaşma wagty gutardy</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Hawa</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ýok</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Bu ýere faýl goşup bolmaýar.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrlemek üçin faýllary saýlaň</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrle</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Faýl(lar)y çykarmak üçin bukja saýlaň:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Bu ýerde bukja döredip bilmersiňiz.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Täze bukjaňyz üçin at giriziň:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 bukjasynyň adynda ähli platformalarda rugsat berilmeýän nyşanlar bar.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Görkezen adyňyz bilen bukja eýýäm bar. Başga bukja adyny görkeziň we täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; bukjasyny döredip bolmady</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Täze at giriziň:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 faýl adynda ähli platformalarda rugsat berilmeýän nyşanlar bar.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Faýl adynyň giňeltmesi üýtgediler. Adyny hakykatdanam üýtgetmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Görkezen adyňyz bilen element eýýäm bar. Täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] atly seýfi pozmagy saýladyňyz. Bu seýfdäki ähli faýllar hem pozular. Dowam etmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Saýlanan element(ler)i hakykatdanam pozmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Saýlanan bukjany hakykatdanam aýyrmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Saýlanan element bukja däl.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu ýerde şol bir atly faýl eýýäm bar. Ony çalyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Faýly pozmagy tassyklaň</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 seýf ýa-da programmanyň sazlamalary bolup durýar ýa-da olary öz içinde saklaýar, şonuň üçin ony göçürip ýa-da süýşürip bolmaýar.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>%1 içine faýl goýup bolmaýar: ol seýfiň ýa-da programmanyň sazlamalarynyň içinde ýerleşýär.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 eýýäm şu atly faýly saklaýar: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Bar bolan faýly çalyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Saýlanan faýly şifrläp bolmaýar. Munuň sebäbi USB fleş diskiň faýl ulgamynyň çäklendirmesi ýa-da diskiň doly bolmagy bolup biler.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 saýlanan elementleriň käbirini çykaryp bilmeýär.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 görkezilen ýolda bukja döredip bilmeýär.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Bukjada eýýäm &apos;%1&apos; faýly bar. Bar bolan faýly çalyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>%1 faýl adynda ähli platformalarda rugsat berilmeýän nyşanlar bar, şonuň üçin ony göçürip bolmaýar.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Saýlanan faýllar şu ýere çykaryldy: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 faýl hem, bukja hem däl, şonuň üçin ony göçürip bolmaýar.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 bukjasyny döredip bolmady.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>%1 faýlyny %2 ýerine göçürip bolmady.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu seýfi ýükläp bolmady; ol başga kompýuterde ýerleşýän bolmagy ýa-da asyl seýf faýlynyň el bilen aýrylan bolmagy mümkin. Ýalňyşlyk: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu seýfi ýükläp bolmady; ol başga kompýuterde ýerleşýän bolmagy ýa-da asyl seýf faýlynyň el bilen aýrylan bolmagy mümkin.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Seýfi ýükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Seýfiň ýerleşýän ýerine girip bolýar, emma seýfi ýükläp bolmady. Seýfi abatlamaga synanyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Programma bu faýly açyp bilmeýär, sebäbi bu görnüşli faýllar üçin hiç hili redaktor tapmady.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Bu faýl eýýäm açyk ýa-da ulanylýar. Ýalňyşlyk: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programma faýlyň adyny üýtgedip bilmeýär</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Seýf zaýalandy!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Seýfde zaýalanma ýüze çykaryldy. Seýfi häzir abatlamaga synanyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Häzir dikelt</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Soňra dikelt</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Eýesiz faýllary aýyr</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Seýfiň goragy: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% ulanylan)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>diskde boş, jemi</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element süýşürilýär...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element göçürilýär...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>Seýfe diňe şu kompýuterdäki faýllary goşup bolýar. Şular goşulmady:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elementler işlenýär...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>süýşürip bolmaýar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Bu ýerde şol bir atly element eýýäm bar. Ony çalyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Süýşürip bolmady</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Göçürip bolmady</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>Ýükläp almak eýýäm dowam edýär.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Diňe HTTPS salgylary ýüklenip alynýar.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>Salgyda faýl görkezilmeýär.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>Ýükläp almak üçin şahsy bukja ýok.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 faýlyny ýatda saklap bolmady: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Ýüklenip alnan faýlyň goluny barlap bolmady.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Ýükläp almak şowsuz boldy: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>Gaýtadan ugrukdyrmalar örän köp.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>HTTPS däl salga gaýtadan ugrukdyrmak ret edildi.</translation>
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
        <translation>Täzelenmeler barlanýar... garaşyň</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Täze wersiýa elýeterli</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Täzelenme sazlamalary</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>Programmanyň bu nusgasy öz diskinden işlemeýär we täzelenmäni gurnap bilmeýär.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Täzelenme ýüklenip alynýar...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Şowsuz: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Prosesi gurnap bolmady.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Programmany täzeläp bolmady.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programma indi täzelenmäni ulanar we täzeden açylar.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>Bu seýfleri ýatda saklap bolmady: %1. Olar açyk galýar we olaryň üýtgeşmeleri mümkin boldugyça tiz ýazylar.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>Bu seýfleri ýatda saklap bolmady: %1. Häzir çyksaňyz, olaryň soňky üýtgeşmeleri ýiter. Her niçik hem çykmalymy?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolyňyz nädogry. Täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Girmek synanyşyklarynyň iň köp sanyndan (10) geçdiňiz. Täzeden girmäge synanyşmazdan öň 1 minut garaşmaly.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parol üçin ýatlatma</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Faýl ulgamlary faýlyny okamakda ýalňyşlyk (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Fleş diskiňizdäki seýf ýok. Täzesini döretmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>%1 seýfini ýükläp bolmady.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Seýfiň gurluşyny ýazyp bolmady. Bu programma dowam edip bilmeýär.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Paroly üýtget</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girizilen häzirki parol nädogry. Täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>Paroly üýtgedip bolmady: seýfleriň sanawyny ýazyp bolmaýar. Hiç zat üýtgedilmedi.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>Paroly üýtgedip bolmady: seýfiň açar faýlyny ýazyp bolmaýar. Hiç zat üýtgedilmedi.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolyňyzyň möhleti gutardy. Iň ýokary howpsuzlyk derejesini üpjün etmek üçin paroly ýygy-ýygydan üýtgetmek maslahat berilýär. Ony häzir üýtgetmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 öz faýllary üçin bukja tapyp bilmeýär.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Žurnal ýazgysy işledildi. Žurnal faýly şu ýerde dörediler:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 eýýäm işleýär.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Ahyrky ulanyjy üçin ygtyýarnama ylalaşygy</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>Fleş diskiňiziň formatlanandygyna we ýazgydan goralmandygyna göz ýetiriň.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 dowam edip bilmeýär, sebäbi fleş diskde eýýäm seýf bar. Ony aýyryň we täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Fleş diskde eýýäm seýf bar. Şol seýfi ulanmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Seýfi açmak üçin parolyňyzy giriziň:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Bu seýf üçin indeks faýly tapylmady. Abatlamany işlediň!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu seýf üçin dogry parol däl. Täzeden synanyşmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Parol döret</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>Seýfleriň sanawyny ýazyp bolmady.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Ätiýaçlyk nusgasyny alar ýaly zat ýok, sebäbi seýfiňizde hiç hili maglumat ýok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 seýfi ýok.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Ätiýaçlyk nusga üstünlikli alyndy.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>%1 seýfiniň ätiýaçlyk nusgasyny alyp bolmady; hiç hili ätiýaçlyk nusga saklanmady. Ätiýaçlyk nusgalaryň ýerine ýazyp bolýandygyny we ýeterlik boş ýeriň bardygyny barlaň.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Ätiýaçlyk nusga alynýar...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Ätiýaçlyk nusgalaryň ýerinde hiç hili ätiýaçlyk nusga faýly ýok</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 dowam edip bilmeýär, sebäbi ulanylýan USB disk aýryldy. %1 programmasyndan çykmak üçin Bolýar düwmesine basyň</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Sazlamalar</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Programma barada</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Sinhronlaşdyryljak faýllaryň sanawy alynýar...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Bu bukjany sinhronlaşdyrmak üçin bukja saýlaň:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Bukjanyň häsiýetleri</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Seýfiň häsiýetleri</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>Programmanyň sazlamalar bukjasynda seýf döredip bolmaýar. Başga bukja saýlaň.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>Saýlanan bukja başga seýfe degişli. Başga bukja saýlaň.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>Saýlanan bukjada eýýäm seýf bar. Ony goşmak üçin &quot;Bar bolan seýfi goş&quot; buýrugyny ulanyň.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>Saýlanan bukja boş däl. Seýfi onuň içinde döretmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Täze seýf üçin ýer saýlaň:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Görkezen adyňyz bilen seýf eýýäm bar. Başga seýf adyny görkeziň we täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Bar bolan seýf(ler)iňiziň bukjasyny saýlaň:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Saýlanan bukjada seýf ýok.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Görkezen adyňyz bilen seýf eýýäm bar. Başga seýf adyny görkeziň we täzeden synanyşyň.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Şol bir atly seýf eýýäm bar.
Täze at giriziň</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>Dogry seýf adyny giriziň.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu seýfi goşup bolmady. Ýalňyşlyk: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>seýfi okap bolmaýar.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Täzeden synanyşyň we parol giriziň</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Saýlanan seýfi hakykatdanam aýyrmak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Saýlanan element seýf däl.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>Bukjada näme bardygy görkezilmeýär.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>Bukja başga ulgam üçin.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>Bukja täzelenme däl.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>Bukja gurnama bukjasy däl.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>Bu wersiýa siziňkiden köne.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>Bu wersiýa sizde eýýäm bar.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>Bukja doly däl.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>Bu programmanyň wersiýasy belli däl.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>Bukjada rugsat berilmedik faýl ady bar.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>Bukjany wagtlaýyn bukja açyp bolmady.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>Bukja zaýalanan.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>Täzelenme bukjasy gaty uly.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>Bukjanyň goly nädogry.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>Bukjanyň goly ýok.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>%1 seýfi %2 içinde tapylmady.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 ýazyp bolanok: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>Hiç bir web brauzeri goldaw sahypasyny açyp bilmedi. Ony %1 salgysynda görüp bilersiňiz</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>we ýene %1</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>Bu faýllar ýok we goşulmady:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>%1 saklanýan disk aýryldy.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolyňyzy giriziň</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Wirtual klawiatura</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Gir</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolyňyzy ýatdan çykardyňyzmy?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meniň goralan faýllarym</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Gözleg...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Meniň kompýuterim</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Esasy gurallar paneli</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faýl</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Täze</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görnüş</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gurallar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Kömek</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Faýl(lar) goş</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Faýl(lar)y şu ýere sakla</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Täze seýf</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bar bolan seýfi goş</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Seýfi birikmeden aýyr</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Täze fleş disk</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Täze bukja</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Bukjany aýyr</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Paroly üýtget</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gulpla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çyk</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Göçür</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Goý</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Adyny üýtget</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Bukja süýşür...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ählisini saýla</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Öňki wersiýalary görkez</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Explorer bilen aç</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Häsiýetler</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Iş stoly</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Resminamalar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompýuter</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Yza</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Öňe</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Başlangyja</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Jikme-jiklikler</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Sanaw</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikonlar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Bukjalar</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Seýfiň ätiýaçlyk nusgasyny al</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Seýf maglumatlarynyň ätiýaçlyk nusgasyny al</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Seýf maglumatlaryny dikelt</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sinhronlaşdyr</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Sinhronlaşdyrma hyzmatdaşyny goş</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Sinhronlaşdyrma ýagdaýy</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Wersiýa gözegçiligi</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Sazlamalar...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Onlaýn goldaw al...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Täzelenmeleri barla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Programma barada</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Dili saýlaň]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ady</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Görnüşi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçegi</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Döredilen senesi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Sene</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parollar gabat gelmeýär</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Iňlis nyşanlaryny ulanyň</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Wirtual klawiatura</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Gowşak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Kanagatlanarly</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gowy</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ajaýyp</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element süýşürilýär...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>süýşürip bolmaýar</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Hawa </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ählisine hawa</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Ýok </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifrlenýär...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Programma başga faýl goşup bilmeýär, sebäbi seýfiň diski doly.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Täzeden synanyş</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Äsgerme</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Şifr açylýar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Faýl salgylanmasyny poz</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Faýl süýşürilýär...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Faýl göçürilýär...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Bu ýere seýf goşuň</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Bu ýere faýl goşuň ýa-da bukja dörediň</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Fleş disk</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>Nädogry element ady.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Arhiwde nädogry klas ady.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Gaýtalanýan element ady.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>&quot;%1&quot; (U+%2) belgisi açarsözde ulanylyp bilinmeýär.</translation>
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
        <translation>Täze enjam ussadyna hoş geldiňiz.

Bu ussat täze özbaşdak fleş diski sazlamak işinde size ýol görkezer.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Aşakdaky sanawdan USB diski saýlaň </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Enjamyň ID-si</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçegi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Indiki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey USB fleş diskiňizi göçme etmek üçin maglumatlary ýükläp alýar we göçürýär. Bu iş birnäçe minut dowam edip biler</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Gurnama faýllary ýüklenip alynýar</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Maglumatlar fleş diske göçürilýär</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enjam üstünlikli sazlandy!

Indi bu ussady ýapyp, enjamy aýryp bilersiňiz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>Bu diskde eýýäm &quot;VYRQuillbox&quot; seýf bukjasy bar, şonuň üçin ony täze göçme disk edip bolmaýar. Başga disk saýlaň.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>Gurnama toplumynda programma ýok.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>Programmany diske göçürip bolmady.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Seýfiň gurluşyny ýazyp bolmady. Bu programma dowam edip bilmeýär.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Wagt çäkleri</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parolyň möhleti</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Möhleti (günlerde):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = wagt çägi öçürilen</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Programmanyň wagt çägi</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Wagt çägi (minutlarda):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Tassyklama</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Faýly pozmagy tassyklamak</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Deslapky sazlamalary dikelt</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifrleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Ileri tutulýan şifrleme usuly:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ýerleşişler</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Birikdirme sazlamalary</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Birikdirme ýeri</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Disk harpy</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Halanlar bukjasy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiç biri</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Ätiýaçlyk nusgalaryny saklamak</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ätiýaçlyk nusgalaryny awtomatik saklamagy işlet</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanjak ätiýaçlyk nusgalaryň sany:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Ätiýaçlyk nusga sazlamalary</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ätiýaçlyk nusgalaryň ýeri</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programma maglumatlary</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Meniň resminamalarym</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Giňişleýin</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu sazlama işledilse, ulanyjy aýratyn bir seýfiň parolyny üýtgedip biler.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Seýf üçin aýratyn parol sazlamasyny işlet</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Awtomatik giriş</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>ýatda saklanan paroly aýyr</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Bu düwme giriş ekranynda hödürlenýän ýatda saklanan paroly pozýar</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Awtomatik başlatmak</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Bu saýlanan bolsa, ulgama her gezek gireniňizde programma işe girizilýär</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Ulgama girilende başlat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Bu üýtgeşmeleriň güýje girmegi üçin programmany täzeden başlatmaly bolarsyňyz</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Dikeltmek ussadyna hoş geldiňiz.&lt;/b&gt;&lt;br/&gt;Bu ussat öňki ätiýaçlyk nusgadan häzirki maglumatlary dikeltmek işinde size ýol görkezer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Ätiýaçlyk nusga faýlyndan dikeldiljek ýeri saýlaň we dowam etmek üçin &apos;Indiki&apos; düwmesine basyň.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Indiki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>Dikeldiljek ätiýaçlyk nusgany saýlaň we dowam etmek üçin &apos;Indiki&apos; düwmesine basyň.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ady</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wagty</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçegi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Sene</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Yza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saýlanan ätiýaçlyk nusga üçin şifrleme açary elýeterli däl. &lt;/p&gt;&lt;p&gt;Açaryň nusgasy ätiýaçlyk nusgada bar, emma ol parol bilen goralýar.&lt;/p&gt;&lt;p&gt;Ätiýaçlyk nusga döredilende ulanylan paroly giriziň we dowam etmek üçin &apos;Indiki&apos; düwmesine basyň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parol:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>Siz nädogry parol girizdiňiz. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>Yza gaýdyp, täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Dikelt&apos; düwmesine bassaňyz, saýlanan seýfdäki ähli maglumatlar ätiýaçlyk nusganyň maglumatlary bilen çalşylar.&lt;/p&gt;&lt;p&gt;Dowam etmezden öň bir zady üýtgetmeli bolsa, &apos;Yza&apos; düwmesine basyň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Dikelt</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>Ätiýaçlyk nusganyň maglumatlary dikeldilýär.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>Başga ätiýaçlyk nusga faýllary ýok.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maglumatlar üstünlikli dikeldildi!&lt;br/&gt;Indi bu ussady ýapyp, dikeldilen maglumatlary ulanyp bilersiňiz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Dikeldiljek seýfi saýlaň</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Sanawda ýok başga seýf</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 gün öň</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Düýn</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Şu gün</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>&apos;Dikelt&apos; düwmesine bassaňyz, saýlanan seýfdäki ähli maglumatlar ätiýaçlyk nusganyň maglumatlary bilen çalşylar.

Dowam etmezden öň bir zady üýtgetmeli bolsa, &apos;Yza&apos; düwmesine basyň.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>Çalşyljak seýf: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>Bu ätiýaçlyk nusgany dikeltmek üçin seýf ýok.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>Dikeldiljek seýf tapylmady.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>Ätiýaçlyk nusgany dikeldip bolmady. Seýf öňki ýagdaýynda galdy.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>Ätiýaçlyk nusga göçürildi, emma dikeldilen seýfi ýükläp bolmady. Seýfi abatlamaga synanyşyň.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Seýfiň gurluşyny ýazyp bolmady. Bu programma dowam edip bilmeýär.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>Çalşyryljak gaznany saýlaň</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>Çalşyryljak gaznany saýlaň:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>Ilki bilen gazna dörediň ýa-da goşuň.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>&quot;version.dat&quot; wersiýa faýly ýok ýa-da zeper ýetipdir.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>&quot;keychain.dat&quot; açar faýly ýok, zeper ýetipdir ýa-da gaznanyň açaryny saklamaýar.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>&quot;index.dat&quot; indeksini okap bolmaýar.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; bukjasynyň indeksini okap bolmaýar.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; üçin maglumat faýly ýok.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>&quot;%1&quot; üçin maglumat faýlynyň uzynlygy indeksdäki bilen gabat gelmeýär.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>&quot;%1&quot; üçin maglumat faýlyny ätiýaçlyk nusganyň açary bilen okap bolmaýar.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>&quot;vaultinfo.dat&quot; maglumat faýly ýok ýa-da zeper ýetipdir.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>Ätiýaçlyk nusga zeper ýetipdir we ony dikeldip bolmaýar.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>Gazna öňküsi ýaly galdyryldy.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Aşakdan dikeltmek üçin faýl saýlaň:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ady</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçegi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Üýtgedilen senesi</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Dikelt </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>Başlanýar...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - Täze wersiýa elýeterli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Täzele</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - Täzelenme sazlamalary</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Täzelenmeleri näçe wagtdan bir barlamak isleýärsiňiz?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Hepdede bir gezek</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Iki hepdeden bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Aýda bir gezek</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiç haçan</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Täzelenmeleri häzir barla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Täze wersiýa elýeterli</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 ulanýandygyňyz üçin sag boluň
Siz %1 %2 ulanýarsyňyz. Häzirki wagtda täzelenme ýok.
Soňrak täzeden synanyşyň.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Wersiýa gözegçiligi %1 faýlyň maglumatlaryny täzelemeli.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Wersiýa maglumatlary täzelenen.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Sinhronlaşdyrylmaly %1 faýl bar.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Faýllary häzir sinhronlaşdyryp başlaň.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Maksat bukjasyny saýlaň:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>%1 maglumat faýly zaýalanan: onuň %3 baýtyndan diňe %2 baýty bar.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>%1 faýlyny okamak üçin açyp bolanok
Ýalňyşlyk: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>%1 faýlyny ýazmak üçin açyp bolanok
Ýalňyşlyk: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>%1 üçin maglumat faýly oňa degişli däl ýa-da zaýalanan: %3 baýt garaşylýan ýerinde %2 baýt bar. Hiç zat çykarylmady.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 faýly ýok</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>[%1] faýly nädogry, ony açyp ýa-da şifrini açyp bolmaýar.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>Faýl zaýalanan ýa-da üýtgedilen bolmagy mümkin.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Faýl salgylanmasyny pozup ýa-da diskiň birikdirilendigini barlap, täzeden synanyşyp bilersiňiz.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 baglanyşyk. Baglanyşyk arkaly hiç zat çykarylmaýar.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>%1 bukjasyny döredip bolanok
Ýalňyşlyk: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] faýly gulplanan.
Bu faýly gulplaýan programmany ýapyň we täzeden synanyşyň.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>%1 üçin seýf elementi indi ýok; üýtgeşmeler ýatda saklanmady.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Bukja maglumatlary täzelenýär</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Şifrlenýär...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunt</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sagat</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tamamlanmagyna galan takmynan wagt:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Saýlanan bukja seýfiň öz bukjasyny saklaýar ýa-da onuň içinde ýerleşýär, şonuň üçin ony seýf bilen sinhronlaşdyryp bolmaýar. Başga bukja saýlaň.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>Saýlanan bukja programmanyň sazlamalar bukjasyny saklaýar, şonuň üçin ony seýf bilen sinhronlaşdyryp bolmaýar. Başga bukja saýlaň.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>%1 bukjasy sinhronlaşdyrylmaýar: ol seýfiň öz bukjasyny ýa-da programmanyň sazlamalar bukjasyny saklaýar ýa-da olaryň biriniň içinde ýerleşýär.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sinhronlaşdyrma</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Sinhronlaşdyrmanyň barşy:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sinhronlaşdyrma</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Seýf sinhronlaşdyrylýar: %1 / %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sinhronlaşdyrma üstünlikli tamamlandy.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Abatlama üstünlikli tamamlandy.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Faýly pozmagy tassyklamak</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşakda görkezilen faýl düýbünden pozular. Dowam etmek isleýärsiňizmi?
Dowam etseňiz, bu faýly dikeldip bilmersiňiz.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Pozma</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Saýlawymy ýatda sakla we gaýtadan sorama</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Taýýar</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Iki tarapda-da üýtgedildi, iki wersiýa-da saklandy: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Seýf </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> (sinhronlaşdyrma ýagdaýy)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Täzele</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Täzelenýär...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Seýfden diske göçüriljek elementler:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Diskden seýfe göçüriljek elementler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Diskden pozuljak elementler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Seýfden pozuljak elementler:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Seýf sinhronlaşdyryldy</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Wirtual klawiatura</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Açyk tekst görnüşinde görkez</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Howpsuzlyk derejesi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ýokary</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Adaty</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Pes</translation>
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
        <translation>Täzeden düz</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>Klawiatura sazlamasyny ýazdyryp bolmady: sazlamalar faýlyny ýazyp bolanok.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>Maglumat</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Bukjanyň ady:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Faýllaryň umumy sany:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Umumy saklaýyş göwrümi:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Doly ýol:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>Maglumat</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Seýfiň wersiýasy:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Kämilleşdir</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifrlemäniň görnüşi:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Faýllaryň umumy sany:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Umumy saklaýyş göwrümi:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Doly fiziki ýol:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Seýfiň parolyny belle</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Seýfi abatla</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sinhronlaşdyrma</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Sinhronlaşdyrma hyzmatdaşlary:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Kompýuter</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Ýerli bukja</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Seýf bukjasy</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sinhronlaşdyr</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ýap</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Açary şifrlemek üçin täze parol giriziň:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Täzeden synanyşyň we parol giriziň</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>Seýfiň parolyny ýatda saklap bolmady.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>Seýfiň paroly ýatda saklandy.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Sinhronlaşdyrmak üçin bukja saýlaň:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Seýfi iň soňky wersiýa çenli kämilleşdirmek isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Abatlamanyň barşy</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>Seýfiň bir bukjasyny okap bolmaýar. Seýf abatlanmady we hiç zat üýtgedilmedi.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>Dikeldip bolmady: %1 at, %2 üýtgetme wagty, %3 boş bukja.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Parol döret</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolyňyzy dörediň:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolyňyzy tassyklaň:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parol üçin ýatlatma: (hökmany däl)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Bu ýerde parolyňyzy ýatda saklamaga kömek etjek ýatlatmany ýazyp bilersiňiz. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Size ýatladar ýaly ýeterlik düşnükli, emma hiç kimiň parolyňyzy &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;çaklap bilmez ýaly ýeterlik gümürtik söz ýa-da söz düzümini saýlamaga çalyşyň. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(mysal: parol: &amp;quot;riverDelta&amp;quot; ýatlatma: &amp;quot;suw&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parolyň berkligi:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Parol üçin maslahatlar:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6-dan köp nyşan ulanyň</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Baş we setir harplaryny ulanyň</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Sanlary we harplary ulanyň</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Ýörite nyşanlary ulanyň (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Ahyrky ulanyjy üçin ygtyýarnama ylalaşygy</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR QUILLBOX LITE ÜÇIN AHYRKY ULANYJY YGTYÝARNAMA YLALAŞYGY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;MÖHÜM: PROGRAMMA ÜPJÜNÇILIGINI ÝÜKLEMEZDEN, GURNAMAZDAN ÝA-DA ULANMAZDAN ÖŇ BU YLALAŞYGY ÜNS BILEN OKAŇ. BU YLALAŞYGYŇ ŞERTLERINI OKAP, KABUL EDÝÄNÇÄŇIZ PROGRAMMA ÜPJÜNÇILIGINI ÝÜKLEMÄŇ, GURNAMAŇ WE ULANMAŇ. &amp;quot;Ygtyýarnamanyň şertlerini kabul edýärin&amp;quot; ÝANYNDAKY BELGINI GOÝUP WE &amp;quot;Indiki&amp;quot; DÜWMESINE BASYP, SIZ OLARY BERJAÝ ETMÄGE BORÇLANÝANDYGYŇYZA RAZYLYK BERÝÄRSIŇIZ.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Programma üpjünçiligi&amp;quot; diýlip, haýsy görnüşde berilýändigine garamazdan, VYR Quillbox lite programmasyna, onuň şifrleme hereketlendirijisine, resminamalaryna we Ygtyýarnama berijiniň size elýeterli edýän ähli täzelenmelerine düşünilýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. PROGRAMMA ÜPJÜNÇILIGINIŇ YGTYÝARNAMASY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Şu Ylalaşygyň şertlerine laýyklykda, Ygtyýarnama beriji size Programma üpjünçiliginiň bir nusgasyny özüňiziň eýeçiligiňizdäki ýa-da gözegçiligiňizdäki aýrylýan maglumat göterijide ýa-da kompýuterde öz şahsy ýa-da içerki işewürlik maksatlaryňyz üçin gurnamaga we ulanmaga müstesna däl we başga birine geçirilmeýän ygtyýarnama berýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. ÇÄKLENDIRMELER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Şu ýerde aýdyň rugsat berlen ýagdaýlardan başga halatda Programma üpjünçiligini göçürip bilmersiňiz, şeýle hem ulanylýan kanunçylyk şu çäklendirmä garamazdan muňa aýdyň rugsat berýän ýagdaýlardan başga halatda Programma üpjünçiligini kireýine, kärendesine ýa-da karz berip, subygtyýarnama berip, üýtgedip, terjime edip, ters inženerçilige sezewar edip, dekompilirläp ýa-da dizassemblirläp bilmersiňiz. Programma üpjünçiliginiň eýeçilik hukugy baradaky hiç bir belligini aýryp ýa-da üýtgedip bilmersiňiz.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. KEPILLIKLERDEN BOÝUN GAÇYRMAK&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PROGRAMMA ÜPJÜNÇILIGI HIÇ HILI KEPILLIKSIZ, &quot;BAR BOLŞY ÝALY&quot; BERILÝÄR. KANUN TARAPYNDAN RUGSAT BERLEN IŇ ÝOKARY DEREJEDE YGTYÝARNAMA BERIJI ÄHLI AÝDYŇ ÝA-DA GÖNI AÝDYLMADYK KEPILLIKLERDEN, ŞOL SANDA SATUWA ÝARAMLYLYK, BELLI BIR MAKSADA LAÝYKLYK WE HUKUKLARY BOZMAZLYK BARADAKY GÖNI AÝDYLMADYK KEPILLIKLERDEN BOÝUN GAÇYRÝAR. Parolyňyzy saklamak we maglumatlaryňyzyň nusgalaryny saklamak üçin özüňiz jogapkärsiňiz: ýatdan çykan parol bilen şifrlenen maglumatlary dikeldip bolmaýar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. JOGAPKÄRÇILIGIŇ ÇÄKLENDIRILMEGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;KANUN TARAPYNDAN RUGSAT BERLEN IŇ ÝOKARY DEREJEDE YGTYÝARNAMA BERIJI ÝA-DA ONUŇ ÜPJÜN EDIJILERI PROGRAMMA ÜPJÜNÇILIGINI ULANMAKDAN ÝA-DA ONY ULANYP BILMEZLIKDEN ÝÜZE ÇYKÝAN MAGLUMATLARYŇ ÝITMEGI, GIRDEJINIŇ ÝITMEGI ÝA-DA ISLENDIK GÖNI DÄL, TÖTÄNLEÝIN, AÝRATYN ÝA-DA NETIJE BOLUP GELÝÄN ZYÝANLAR ÜÇIN, HATDA ŞEÝLE ZYÝANLARYŇ BOLUP BILJEKDIGI BARADA DUÝDURYLAN HALATYNDA-DA, HIÇ BIR ÝAGDAÝDA JOGAPKÄR BOLMAÝAR. YGTYÝARNAMA BERIJINIŇ UMUMY JOGAPKÄRÇILIGI SIZIŇ PROGRAMMA ÜPJÜNÇILIGI ÜÇIN TÖLÄN MÖÇBERIŇIZDEN ÝOKARY BOLMAÝAR.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. ÇÄKLENDIRILEN HUKUKLAR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi täjirçilik maksatly kompýuter programma üpjünçiligidir. Onuň döwlet edarasy tarapyndan ulanylmagy, köpeldilmegi ýa-da aýan edilmegi degişli düzgünnamalara laýyklykda täjirçilik maksatly kompýuter programma üpjünçiligine degişli çäklendirmelere tabyndyr.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. BAŞGA BIRINE GEÇIRMEK&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligini ol berlen maglumat göterijisi bilen bilelikde başga bir ulanyja geçirip bilersiňiz, şu şert bilen: özüňizde hiç hili nusga galdyrmaly dälsiňiz we alyjy şu Ylalaşygyň şertlerini kabul etmelidir.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. YLALAŞYGYŇ BES EDILMEGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu Ylalaşyk bes edilýänçä güýjünde galýar. Onuň islendik şertini ýerine ýetirmeseňiz, ol awtomatik usulda bes edilýär. Bes edilenden soň Programma üpjünçiligini ulanmagy bes etmeli we onuň ähli nusgalaryny ýok etmeli. Şifrlenen maglumatlaryňyz siziňki bolup galýar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ÝOKARY HOWPLY IŞLER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi näsazlyklara durnukly däldir we ýadro desgalaryny, howa gämileriniň nawigasiýa ýa-da aragatnaşyk ulgamlaryny, howa hereketini dolandyrmagy ýa-da ýaşaýşy goldaýan enjamlary işletmek ýaly, Programma üpjünçiliginiň näsazlygy ölüme, şahsy şikese ýa-da agyr fiziki ýa-da daşky gurşaw zyýanyna getirip biljek, näsazlyksyz işlemegi talap edýän howply şertlerde ulanmak üçin taslanmandyr we niýetlenmändir.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. AÇYK ÇEŞMELI PROGRAMMA ÜPJÜNÇILIGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi açyk çeşmeli ygtyýarnamalar esasynda ygtyýarlandyrylan düzüm böleklerini, şol sanda OpenSSL kriptografik kitaphanasyny we Qt gural toplumyny öz içine alýar. Bu düzüm bölekleri aşakda getirilen ýa-da Programma üpjünçiligi bilen bilelikde berilýän öz ygtyýarnamalary bilen düzgünleşdirilýär; şu Ylalaşykdaky hiç zat şol ygtyýarnamalar boýunça hukuklaryňyzy çäklendirmeýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. UMUMY DÜZGÜNLER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu Ylalaşyk Programma üpjünçiligi boýunça siziň bilen Ygtyýarnama berijiniň arasyndaky doly ylalaşykdyr. Haýsydyr bir düzgün ýerine ýetirip bolmaýan diýlip ykrar edilse, galan düzgünler doly güýjünde galýar. Islendik şertden ýüz öwürmek başga bir şertden ýa-da şol bir şertden başga bir wagtda ýüz öwürmegi aňlatmaýar.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR ÖNÜM MAŞGALASY ÜÇIN AHYRKY ULANYJY YGTYÝARNAMA YLALAŞYGY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;MÖHÜM: PROGRAMMA ÜPJÜNÇILIGINI ÝÜKLEMEZDEN, GURNAMAZDAN ÝA-DA ULANMAZDAN ÖŇ BU YLALAŞYGY ÜNS BILEN OKAŇ. BU YLALAŞYGYŇ ŞERTLERINI OKAP, KABUL EDÝÄNÇÄŇIZ PROGRAMMA ÜPJÜNÇILIGINI ÝÜKLEMÄŇ, GURNAMAŇ WE ULANMAŇ. &amp;quot;Ygtyýarnamanyň şertlerini kabul edýärin&amp;quot; ÝANYNDAKY BELGINI GOÝUP WE &amp;quot;Indiki&amp;quot; DÜWMESINE BASYP, SIZ OLARY BERJAÝ ETMÄGE BORÇLANÝANDYGYŇYZA RAZYLYK BERÝÄRSIŇIZ.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;Programma üpjünçiligi&amp;quot; diýlip, haýsy görnüşde berilýändigine garamazdan, VYR önüm maşgalasynyň programmasyna, onuň şifrleme hereketlendirijisine, resminamalaryna we Ygtyýarnama berijiniň size elýeterli edýän ähli täzelenmelerine düşünilýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. PROGRAMMA ÜPJÜNÇILIGINIŇ YGTYÝARNAMASY&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Şu Ylalaşygyň şertlerine laýyklykda, Ygtyýarnama beriji size Programma üpjünçiliginiň bir nusgasyny özüňiziň eýeçiligiňizdäki ýa-da gözegçiligiňizdäki aýrylýan maglumat göterijide ýa-da kompýuterde öz şahsy ýa-da içerki işewürlik maksatlaryňyz üçin gurnamaga we ulanmaga müstesna däl we başga birine geçirilmeýän ygtyýarnama berýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. ÇÄKLENDIRMELER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Şu ýerde aýdyň rugsat berlen ýagdaýlardan başga halatda Programma üpjünçiligini göçürip bilmersiňiz, şeýle hem ulanylýan kanunçylyk şu çäklendirmä garamazdan muňa aýdyň rugsat berýän ýagdaýlardan başga halatda Programma üpjünçiligini kireýine, kärendesine ýa-da karz berip, subygtyýarnama berip, üýtgedip, terjime edip, ters inženerçilige sezewar edip, dekompilirläp ýa-da dizassemblirläp bilmersiňiz. Programma üpjünçiliginiň eýeçilik hukugy baradaky hiç bir belligini aýryp ýa-da üýtgedip bilmersiňiz.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. KEPILLIKLERDEN BOÝUN GAÇYRMAK&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PROGRAMMA ÜPJÜNÇILIGI HIÇ HILI KEPILLIKSIZ, &quot;BAR BOLŞY ÝALY&quot; BERILÝÄR. KANUN TARAPYNDAN RUGSAT BERLEN IŇ ÝOKARY DEREJEDE YGTYÝARNAMA BERIJI ÄHLI AÝDYŇ ÝA-DA GÖNI AÝDYLMADYK KEPILLIKLERDEN, ŞOL SANDA SATUWA ÝARAMLYLYK, BELLI BIR MAKSADA LAÝYKLYK WE HUKUKLARY BOZMAZLYK BARADAKY GÖNI AÝDYLMADYK KEPILLIKLERDEN BOÝUN GAÇYRÝAR. Parolyňyzy saklamak we maglumatlaryňyzyň nusgalaryny saklamak üçin özüňiz jogapkärsiňiz: ýatdan çykan parol bilen şifrlenen maglumatlary dikeldip bolmaýar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. JOGAPKÄRÇILIGIŇ ÇÄKLENDIRILMEGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;KANUN TARAPYNDAN RUGSAT BERLEN IŇ ÝOKARY DEREJEDE YGTYÝARNAMA BERIJI ÝA-DA ONUŇ ÜPJÜN EDIJILERI PROGRAMMA ÜPJÜNÇILIGINI ULANMAKDAN ÝA-DA ONY ULANYP BILMEZLIKDEN ÝÜZE ÇYKÝAN MAGLUMATLARYŇ ÝITMEGI, GIRDEJINIŇ ÝITMEGI ÝA-DA ISLENDIK GÖNI DÄL, TÖTÄNLEÝIN, AÝRATYN ÝA-DA NETIJE BOLUP GELÝÄN ZYÝANLAR ÜÇIN, HATDA ŞEÝLE ZYÝANLARYŇ BOLUP BILJEKDIGI BARADA DUÝDURYLAN HALATYNDA-DA, HIÇ BIR ÝAGDAÝDA JOGAPKÄR BOLMAÝAR. YGTYÝARNAMA BERIJINIŇ UMUMY JOGAPKÄRÇILIGI SIZIŇ PROGRAMMA ÜPJÜNÇILIGI ÜÇIN TÖLÄN MÖÇBERIŇIZDEN ÝOKARY BOLMAÝAR.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. ÇÄKLENDIRILEN HUKUKLAR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi täjirçilik maksatly kompýuter programma üpjünçiligidir. Onuň döwlet edarasy tarapyndan ulanylmagy, köpeldilmegi ýa-da aýan edilmegi degişli düzgünnamalara laýyklykda täjirçilik maksatly kompýuter programma üpjünçiligine degişli çäklendirmelere tabyndyr.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. BAŞGA BIRINE GEÇIRMEK&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligini ol berlen maglumat göterijisi bilen bilelikde başga bir ulanyja geçirip bilersiňiz, şu şert bilen: özüňizde hiç hili nusga galdyrmaly dälsiňiz we alyjy şu Ylalaşygyň şertlerini kabul etmelidir.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. YLALAŞYGYŇ BES EDILMEGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu Ylalaşyk bes edilýänçä güýjünde galýar. Onuň islendik şertini ýerine ýetirmeseňiz, ol awtomatik usulda bes edilýär. Bes edilenden soň Programma üpjünçiligini ulanmagy bes etmeli we onuň ähli nusgalaryny ýok etmeli. Şifrlenen maglumatlaryňyz siziňki bolup galýar.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. ÝOKARY HOWPLY IŞLER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi näsazlyklara durnukly däldir we ýadro desgalaryny, howa gämileriniň nawigasiýa ýa-da aragatnaşyk ulgamlaryny, howa hereketini dolandyrmagy ýa-da ýaşaýşy goldaýan enjamlary işletmek ýaly, Programma üpjünçiliginiň näsazlygy ölüme, şahsy şikese ýa-da agyr fiziki ýa-da daşky gurşaw zyýanyna getirip biljek, näsazlyksyz işlemegi talap edýän howply şertlerde ulanmak üçin taslanmandyr we niýetlenmändir.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. AÇYK ÇEŞMELI PROGRAMMA ÜPJÜNÇILIGI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Programma üpjünçiligi açyk çeşmeli ygtyýarnamalar esasynda ygtyýarlandyrylan düzüm böleklerini, şol sanda OpenSSL kriptografik kitaphanasyny we Qt gural toplumyny öz içine alýar. Bu düzüm bölekleri aşakda getirilen ýa-da Programma üpjünçiligi bilen bilelikde berilýän öz ygtyýarnamalary bilen düzgünleşdirilýär; şu Ylalaşykdaky hiç zat şol ygtyýarnamalar boýunça hukuklaryňyzy çäklendirmeýär.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. UMUMY DÜZGÜNLER&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu Ylalaşyk Programma üpjünçiligi boýunça siziň bilen Ygtyýarnama berijiniň arasyndaky doly ylalaşykdyr. Haýsydyr bir düzgün ýerine ýetirip bolmaýan diýlip ykrar edilse, galan düzgünler doly güýjünde galýar. Islendik şertden ýüz öwürmek başga bir şertden ýa-da şol bir şertden başga bir wagtda ýüz öwürmegi aňlatmaýar.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Täzelenmeleri barlamak&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu programma has täze wersiýanyň bardygyny ýa-da ýokdugyny bilmek üçin wagtal-wagtal Internetdäki serwer bilen habarlaşýar. Diňe programmanyň wersiýasy, operasion ulgam we programmanyň dili iberilýär. Awtomatik barlagy islendik wagt täzelenmeleri barlamak penjiresinde öçürip bilersiňiz.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Bu önüm OpenSSL 3 (libcrypto) ulanýar.&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;Ähli hukuklar goralandyr.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 Apache License, Version 2.0 esasynda ygtyýarlandyrylýar:&lt;/p&gt;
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
        <translation>Ygtyýarnamanyň şertlerini kabul edýärin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Indiki</translation>
    </message>
</context>
</TS>

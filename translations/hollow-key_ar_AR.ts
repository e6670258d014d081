<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح لكلمة المرور هنا لمساعدتك على تذكرها. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;حاول اختيار كلمة أو عبارة واضحة بما يكفي لتذكيرك، ولكنها مبهمة &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;بما يكفي حتى لا يتمكن أحد من تخمين كلمة المرور. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(مثال: كلمة المرور: &amp;quot;riverDelta&amp;quot;، التلميح: &amp;quot;ماء&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات بشأن كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>تعذر حفظ تلميح كلمة المرور: لا يمكن الكتابة في ملف الإعدادات.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>عدم طرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 كيلوبايت</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - تحديد الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>يرجى اختيار مجلد لاستخراج الملف (الملفات) إليه:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>يرجى إدخال اسم للمجلد الجديد:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي المجلد %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد مجلد بالاسم الذي حددته بالفعل. حدد اسمًا مختلفًا للمجلد ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>تعذر إنشاء الدليل «%1»</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>يرجى إدخال اسم جديد:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتم تغيير امتداد اسم الملف. هل تريد بالتأكيد إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد عنصر بالاسم الذي حددته بالفعل. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة المسماة [%1]. سيتم أيضًا حذف جميع الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد بالتأكيد حذف العنصر (العناصر) المحدد؟</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد بالتأكيد إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 هو خزنة أو إعدادات البرنامج أو يحتوي عليها، ولا يمكن نسخه أو نقله.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>لا يمكن وضع ملفات في %1: فهو يقع داخل خزنة أو داخل إعدادات البرنامج.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>يحتوي %1 بالفعل على ملف باسم «</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>». هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>لا يمكن تشفير الملف المحدد. قد يرجع ذلك إلى قيد في نظام ملفات محرك أقراص USB المحمول أو إلى امتلاء محرك الأقراص.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>يتعذر على %1 استخراج بعض العناصر المحددة.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>يتعذر على %1 إنشاء دليل في المسار المحدد.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على ملف «%1». هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية، ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>يتم استخراج الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 ليس ملفًا ولا مجلدًا، ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>تعذر نسخ الملف %1 إلى %2.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدويًا. الخطأ: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدويًا.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>يمكن الوصول إلى موقع الخزنة ولكن تعذر تحميل الخزنة. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>يتعذر على التطبيق فتح الملف لأنه لا يجد أي محرر لهذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>هذا الملف مفتوح بالفعل أو قيد الاستخدام. الخطأ: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>يتعذر على التطبيق إعادة تسمية ملف</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>الخزنة تالفة!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>تم اكتشاف تلف في الخزنة. هل تريد محاولة إصلاح الخزنة الآن؟</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>الاسترداد الآن</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>الاسترداد لاحقًا</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>إزالة الملفات اليتيمة</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% مستخدمة)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>متاحة على القرص من أصل</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>يمكن إضافة الملفات الموجودة على هذا الكمبيوتر فقط إلى خزنة. تم استبعاد ما يلي:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>يتعذر النقل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل عنصر بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل النسخ</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>يوجد تنزيل قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>يتم تنزيل عناوين HTTPS فقط.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>لا يشير العنوان إلى أي ملف.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>لا يوجد مجلد خاص للتنزيل.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>تعذر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل التحقق من توقيع التنزيل.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>فشل التنزيل: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>تم رفض إعادة التوجيه إلى عنوان لا يستخدم HTTPS.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 بت</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 بت</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... يرجى الانتظار</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - تكوين التحديثات</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>لا تعمل هذه النسخة من البرنامج من محرك الأقراص الخاص بها ولا يمكنها تثبيت تحديث.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشل تثبيت العملية.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيطبّق التطبيق التحديث الآن ثم يعيد التشغيل.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>تعذر حفظ هذه الخزائن: %1. ستبقى مفتوحة، وستتم كتابة تغييراتها في أقرب وقت ممكن.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>تعذر حفظ هذه الخزائن: %1. إذا أنهيت البرنامج الآن، فستفقد أحدث تغييراتها. هل تريد الإنهاء على أي حال؟</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى (10) لمحاولات تسجيل الدخول. يجب الانتظار دقيقة واحدة قبل محاولة تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>فشلت قراءة ملف أنظمة الملفات (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة الموجودة على محرك الأقراص المحمول مفقودة، هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>تعذر تحميل الخزنة %1.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية التي أدخلتها غير صالحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>تعذر تغيير كلمة المرور: لا يمكن كتابة قائمة الخزائن. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>تعذر تغيير كلمة المرور: لا يمكن كتابة ملف مفتاح الخزنة. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يوصى بتغيير كلمة المرور باستمرار لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>يتعذر على %1 العثور على مجلد لملفاته.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تمكين التسجيل. سيتم إنشاء ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>يرجى التأكد من أن محرك الأقراص المحمول مهيأ وغير محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>لا يمكن لـ %1 المتابعة لوجود خزنة على محرك الأقراص المحمول بالفعل. يرجى إزالتها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة بالفعل على محرك الأقراص المحمول. هل تريد استخدام هذه الخزنة؟</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لإلغاء قفل الخزنة:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>لم يتم العثور على ملف فهرس لهذه الخزنة. يرجى تشغيل الإصلاح!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>كلمة المرور هذه غير صحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>تعذرت كتابة قائمة الخزائن.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يمكن نسخه احتياطيًا لأن الخزنة لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>فشل النسخ الاحتياطي للخزنة %1؛ ولم يتم الاحتفاظ بأي نسخة احتياطية. يرجى التحقق من إمكانية الكتابة في موقع النسخ الاحتياطي ومن توفر مساحة خالية كافية فيه.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد لديك أي ملف نسخ احتياطي في موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأنه تمت إزالة محرك أقراص USB المستخدم. انقر فوق «موافق» لإنهاء %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - خيارات</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>جارٍ الحصول على قائمة الملفات المراد مزامنتها...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>يرجى اختيار مجلد لمزامنة هذا المجلد معه:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - خصائص المجلد</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>لا يمكن إنشاء خزنة في مجلد إعدادات البرنامج. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>ينتمي المجلد المحدد إلى خزنة أخرى. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>يحتوي المجلد المحدد بالفعل على خزنة. استخدم «إضافة خزنة موجودة» لإضافتها.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>المجلد المحدد ليس فارغًا. هل تريد إنشاء الخزنة فيه؟</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>يرجى تحديد موقع للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم الذي حددته بالفعل. حدد اسمًا مختلفًا للخزنة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>يرجى اختيار مجلد الخزنة (الخزائن) الموجودة لديك:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>لا يحتوي المجلد المحدد على خزنة.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - توجد خزنة بالاسم الذي حددته بالفعل. حدد اسمًا مختلفًا للخزنة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - توجد خزنة بالاسم نفسه بالفعل.
يرجى إدخال اسم جديد</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>يرجى إدخال اسم صالح للخزنة.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تعذرت إضافة هذه الخزنة. الخطأ: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>تتعذر قراءة الخزنة.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد بالتأكيد إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>لا تذكر الحزمة ما تحتويه.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>الحزمة مخصصة لنظام آخر.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>الحزمة ليست تحديثًا.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>الحزمة ليست حزمة تثبيت.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>هذا الإصدار أقدم من الإصدار الموجود لديك.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>لديك هذا الإصدار بالفعل.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>الحزمة غير مكتملة.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>إصدار هذا البرنامج غير معروف.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>تحتوي الحزمة على اسم ملف غير مسموح به.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>تعذر فك الحزمة في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>الحزمة تالفة.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>حزمة التحديث كبيرة جدًا.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>توقيع الحزمة غير صالح.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>الحزمة ليس لها توقيع.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>تعذّر العثور على الخزنة %1 في %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>تعذّر على أي متصفح ويب فتح صفحة الدعم. يمكنك زيارتها على %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>هذه الملفات غير موجودة وتم استبعادها:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>تمت إزالة محرك الأقراص الذي يحتوي على %1.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>ملفاتي المحمية</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملف (ملفات)</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>حفظ الملف (الملفات) في</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزنة جديدة</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>فصل الخزنة</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>إظهار الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>فتح باستخدام المستكشف</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>نسخ بيانات الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>استعادة بيانات الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>إضافة نظير مزامنة</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>إدارة الإصدارات</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>الحصول على الدعم عبر الإنترنت...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[تحديد اللغة]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>يرجى استخدام أحرف إنجليزية</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتازة</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>يتعذر النقل</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>لا يمكن للتطبيق إضافة المزيد من الملفات لأن قرص الخزنة ممتلئ.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>حذف مرجع الملف</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>إضافة خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>إضافة ملف أو إنشاء مجلد هنا</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>اسم العنصر غير صالح.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>اسم فئة غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم عنصر مكرر.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>لا يمكن استخدام الحرف &quot;%1&quot; (U+%2) في كلمة المرور.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الأجهزة الجديدة.

سيرشدك هذا المعالج خلال عملية تكوين محرك أقراص محمول مستقل جديد.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>يرجى تحديد محرك أقراص USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم Hollowkey بتنزيل البيانات ونسخها لجعل محرك أقراص USB المحمول قابلاً للنقل. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم تكوين الجهاز بنجاح!

يمكنك الآن إغلاق هذا المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>يحتوي محرك الأقراص هذا بالفعل على مجلد خزنة &quot;VYRQuillbox&quot; ولا يمكن جعله محرك أقراص محمولاً جديدًا. يرجى اختيار محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>لا تحتوي حزمة الإعداد على البرنامج.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>تعذر نسخ البرنامج إلى محرك الأقراص.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهلات</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = المهلة معطلة</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES بطول 128 بت</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES بطول 256 بت</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES بطول 512 بت</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES بطول 1024 بت</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات التحميل</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع التحميل</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>حرف محرك الأقراص</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>مجلد المفضلة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيقات</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>يتيح تمكين هذا الخيار للمستخدم تغيير كلمة المرور لخزنة بعينها.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين خيار كلمة مرور منفصلة للخزنة</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>إعادة تعيين كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>يمسح هذا الزر كلمة المرور المحفوظة التي تُعرض في شاشة تسجيل الدخول</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>عند تحديد هذا الخيار، سيبدأ تشغيل التطبيق في كل مرة تسجّل فيها الدخول</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>يجب إعادة تشغيل التطبيق لكي تسري هذه التغييرات</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;مرحبًا بك في معالج الاستعادة.&lt;/b&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال عملية استعادة البيانات الحالية من نسخة احتياطية سابقة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>يرجى اختيار الموقع المراد استعادته من ملف النسخة الاحتياطية ثم النقر فوق «التالي» للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>يرجى تحديد النسخة الاحتياطية المراد استعادتها ثم النقر فوق «التالي» للمتابعة.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مفتاح التشفير الخاص بالنسخة الاحتياطية المحددة غير متوفر. &lt;/p&gt;&lt;p&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، لكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;يرجى إدخال كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية ثم النقر فوق «التالي» للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>لقد أدخلت كلمة مرور غير صحيحة. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>يرجى الرجوع والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر فوق «استعادة» ستستبدل جميع البيانات في الخزنة المحددة ببيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;انقر فوق «السابق» إذا كانت هناك حاجة إلى أي تغييرات قبل المتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>جارٍ استعادة بيانات النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>لا تتوفر ملفات نسخ احتياطي أخرى.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;تمت استعادة البيانات بنجاح!&lt;br/&gt;يمكنك الآن إغلاق هذا المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>حدد الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>بالنقر فوق «استعادة» ستستبدل جميع البيانات في الخزنة المحددة ببيانات النسخة الاحتياطية.

انقر فوق «السابق» إذا كانت هناك حاجة إلى أي تغييرات قبل المتابعة.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>الخزنة التي سيتم استبدالها: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>لا توجد خزنة يمكن استعادة هذه النسخة الاحتياطية إليها.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>لم يتم العثور على الخزنة المراد استعادتها.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>تعذرت استعادة النسخة الاحتياطية. لم يتم تغيير الخزنة.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>تم نسخ النسخة الاحتياطية، ولكن تعذر تحميل الخزنة المستعادة. حاول إصلاح الخزنة.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>اختر الخزنة التي سيتم استبدالها</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>اختر الخزنة التي سيتم استبدالها:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>أنشئ خزنة أو أضفها أولاً.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>ملف الإصدار &quot;version.dat&quot; مفقود أو تالف.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>ملف المفتاح &quot;keychain.dat&quot; مفقود أو تالف، أو لا يحتوي على مفتاح الخزنة.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>لا يمكن قراءة الفهرس &quot;index.dat&quot;.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>لا يمكن قراءة فهرس المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>ملف بيانات &quot;%1&quot; مفقود.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>ملف بيانات &quot;%1&quot; ليس بالطول الذي يذكره الفهرس.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>لا يمكن قراءة ملف بيانات &quot;%1&quot; بمفتاح النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>ملف المعلومات &quot;vaultinfo.dat&quot; مفقود أو تالف.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>النسخة الاحتياطية تالفة ولا يمكن استعادتها.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>تُركت الخزنة كما كانت.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>حدد ملفًا لاستعادته أدناه:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>استعادة </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - تكوين التحديثات</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد التحقق من وجود تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا توجد تحديثات متاحة حاليًا.
يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>يلزم أن يحدّث نظام إدارة الإصدارات معلومات %1 ملف (ملفات).</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>معلومات الإصدارات محدّثة.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>يوجد %1 ملف (ملفات) بحاجة إلى المزامنة.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>بدء مزامنة الملفات الآن.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>حدد مجلدًا هدفًا:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>ملف البيانات الخاص بـ %1 تالف: يحتوي على %2 من أصل %3 بايت.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>تعذر فتح الملف %1 للقراءة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>تعذر فتح الملف %1 للكتابة
الخطأ: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>ملف البيانات الخاص بـ %1 لا ينتمي إليه أو أنه تالف: يحتوي على %2 بايت بينما المتوقع %3. لم يتم استخراج أي شيء.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>قد يكون الملف تالفًا أو تم العبث به.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>يمكنك إما حذف مرجع الملف أو التحقق من توصيل محرك الأقراص ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 عبارة عن ارتباط. لا يتم استخراج أي شيء عبر ارتباط.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>تعذر إنشاء المجلد %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>الملف [%1] مقفل.
يرجى إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>عنصر الخزنة الخاص بـ %1 لم يعد موجودًا؛ لم يتم حفظ التغييرات.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>جارٍ تحديث معلومات المجلد</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المقدّر للإكمال:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>يحتوي المجلد المحدد على مجلد الخزنة نفسه أو يقع داخله، ولا يمكن مزامنته مع الخزنة. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>يحتوي المجلد المحدد على مجلد إعدادات البرنامج، ولا يمكن مزامنته مع الخزنة. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>لا تتم مزامنة المجلد %1: فهو يحتوي على مجلد الخزنة نفسه أو مجلد إعدادات البرنامج، أو يقع داخل أحدهما.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>جارٍ مزامنة الخزنة %1 من %2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيتم حذف الملف المدرج أدناه نهائيًا. هل تريد المتابعة؟
لن تتمكن من استرداد هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكر اختياري وعدم السؤال مرة أخرى</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>تم تغييرها على الجانبين، وتم الاحتفاظ بالنسختين: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - الخزنة </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> - حالة المزامنة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>العناصر التي سيتم نسخها من الخزنة إلى القرص:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>العناصر التي سيتم نسخها من القرص إلى الخزنة:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>العناصر التي سيتم حذفها من القرص:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>العناصر التي سيتم حذفها من الخزنة:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>الخزنة متزامنة</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>لوحة الأزرار الافتراضية</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>إظهار النص العادي</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>مستوى الأمان</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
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
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>تعذر حفظ إعداد لوحة المفاتيح: لا يمكن الكتابة في ملف الإعدادات.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>العدد الإجمالي للملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>المسار الكامل:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>إصدار الخزنة:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>العدد الإجمالي للملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>نظراء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>يرجى إدخال كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>تعذر حفظ كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>تم حفظ كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>يرجى اختيار مجلد للمزامنة معه:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>هل تريد ترقية الخزنة إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدم الإصلاح</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>تتعذر قراءة أحد مجلدات الخزنة. لم يتم إصلاح الخزنة ولم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>تعذّر استرداد: %1 من الأسماء، %2 من أوقات التعديل، %3 من المجلدات الفارغة.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح لكلمة المرور هنا لمساعدتك على تذكرها. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;حاول اختيار كلمة أو عبارة واضحة بما يكفي لتذكيرك، ولكنها مبهمة &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;بما يكفي حتى لا يتمكن أحد من تخمين كلمة المرور. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(مثال: كلمة المرور: &amp;quot;riverDelta&amp;quot;، التلميح: &amp;quot;ماء&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات بشأن كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;اتفاقية ترخيص المستخدم النهائي لبرنامج VYR QUILLBOX LITE&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;هام: يرجى قراءة هذه الاتفاقية بعناية قبل تنزيل البرنامج أو تثبيته أو استخدامه. لا تقم بتنزيل البرنامج أو تثبيته أو استخدامه إلا بعد قراءة شروط هذه الاتفاقية وقبولها. بتحديد &amp;quot;أوافق على شروط الترخيص&amp;quot; والضغط على &amp;quot;التالي&amp;quot;، فإنك توافق على الالتزام بهذه الشروط.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يُقصد بـ &amp;quot;البرنامج&amp;quot; برنامج VYR Quillbox lite ومحرك التشفير الخاص به ووثائقه وكل تحديث له يتيحه لك المرخِّص، أيًّا كان الشكل الذي يُقدَّم به.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. ترخيص البرنامج&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;مع مراعاة شروط هذه الاتفاقية، يمنحك المرخِّص ترخيصًا غير حصري وغير قابل للنقل لتثبيت نسخة واحدة من البرنامج واستخدامها على جهاز تخزين قابل للإزالة أو كمبيوتر تملكه أو تتحكم فيه، لأغراضك الشخصية أو لأغراض عملك الداخلية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. القيود&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;لا يجوز لك نسخ البرنامج إلا بالقدر المسموح به صراحةً هنا، ولا يجوز لك تأجير البرنامج أو تأجيره تأجيرًا تمويليًا أو إعارته أو منح تراخيص فرعية له أو تعديله أو ترجمته أو إجراء هندسة عكسية له أو إلغاء ترجمته البرمجية أو تفكيكه، إلا بالقدر الذي يسمح به القانون المعمول به صراحةً على الرغم من هذا القيد. ولا يجوز لك إزالة أي إشعارات ملكية خاصة بالبرنامج أو تغييرها.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. إخلاء المسؤولية عن الضمانات&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يُقدَّم البرنامج &quot;كما هو&quot; دون أي ضمان من أي نوع. إلى أقصى حد يسمح به القانون، يُخلي المرخِّص مسؤوليته عن جميع الضمانات، الصريحة أو الضمنية، بما في ذلك الضمانات الضمنية لقابلية التسويق والملاءمة لغرض معين وعدم الانتهاك. أنت مسؤول عن الاحتفاظ بكلمة المرور الخاصة بك وعن الاحتفاظ بنسخ من بياناتك: لا يمكن استرداد البيانات المشفرة بكلمة مرور منسية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. تحديد المسؤولية&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;إلى أقصى حد يسمح به القانون، لا يتحمل المرخِّص أو موردوه بأي حال من الأحوال المسؤولية عن أي فقدان للبيانات أو خسارة للأرباح أو أي أضرار غير مباشرة أو عرضية أو خاصة أو تبعية تنشأ عن استخدام البرنامج أو عدم القدرة على استخدامه، حتى لو تم إخطاره بإمكانية حدوث مثل هذه الأضرار. ولا تتجاوز المسؤولية الكاملة للمرخِّص المبلغ الذي دفعته مقابل البرنامج.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. الحقوق المقيدة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;البرنامج هو برنامج كمبيوتر تجاري. ويخضع استخدامه أو نسخه أو الإفصاح عنه من قِبل أي جهة حكومية للقيود التي تسري على برامج الكمبيوتر التجارية بموجب اللوائح المعمول بها.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. النقل&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يجوز لك نقل البرنامج مع جهاز التخزين الذي قُدِّم عليه إلى مستخدم آخر، شريطة ألا تحتفظ بأي نسخة منه وأن يقبل المستلم شروط هذه الاتفاقية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. الإنهاء&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;تظل هذه الاتفاقية سارية حتى يتم إنهاؤها. وتنتهي تلقائيًا إذا أخفقت في الالتزام بأي من شروطها. وعند الإنهاء، يجب عليك التوقف عن استخدام البرنامج وإتلاف جميع نسخه. وتظل بياناتك المشفرة ملكًا لك.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. الأنشطة عالية الخطورة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;البرنامج غير مقاوم للأعطال وغير مصمم أو مخصص للاستخدام في البيئات الخطرة التي تتطلب أداءً آمنًا من الأعطال، مثل تشغيل المنشآت النووية أو أنظمة الملاحة الجوية أو الاتصالات الجوية أو مراقبة الحركة الجوية أو أجهزة دعم الحياة، حيث قد يؤدي تعطل البرنامج إلى الوفاة أو الإصابة الشخصية أو أضرار مادية أو بيئية جسيمة.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. البرامج مفتوحة المصدر&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يحتوي البرنامج على مكونات مرخصة بموجب تراخيص مفتوحة المصدر، من بينها مكتبة التشفير OpenSSL ومجموعة أدوات Qt. وتخضع هذه المكونات لتراخيصها الخاصة، المنسوخة أدناه أو المقدمة مع البرنامج؛ ولا يوجد في هذه الاتفاقية ما يحد من حقوقك بموجب تلك التراخيص.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. أحكام عامة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;تمثل هذه الاتفاقية الاتفاق الكامل بينك وبين المرخِّص بشأن البرنامج. وإذا اعتُبر أي حكم منها غير قابل للتنفيذ، تظل الأحكام المتبقية سارية بالكامل. ولا يُعد التنازل عن أي شرط تنازلًا عن أي شرط آخر أو عن الشرط نفسه في وقت آخر.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;اتفاقية ترخيص المستخدم النهائي لمجموعة منتجات VYR&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;هام: يرجى قراءة هذه الاتفاقية بعناية قبل تنزيل البرنامج أو تثبيته أو استخدامه. لا تقم بتنزيل البرنامج أو تثبيته أو استخدامه إلا بعد قراءة شروط هذه الاتفاقية وقبولها. بتحديد &amp;quot;أوافق على شروط الترخيص&amp;quot; والضغط على &amp;quot;التالي&amp;quot;، فإنك توافق على الالتزام بهذه الشروط.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يُقصد بـ &amp;quot;البرنامج&amp;quot; برنامج مجموعة منتجات VYR ومحرك التشفير الخاص به ووثائقه وكل تحديث له يتيحه لك المرخِّص، أيًّا كان الشكل الذي يُقدَّم به.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. ترخيص البرنامج&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;مع مراعاة شروط هذه الاتفاقية، يمنحك المرخِّص ترخيصًا غير حصري وغير قابل للنقل لتثبيت نسخة واحدة من البرنامج واستخدامها على جهاز تخزين قابل للإزالة أو كمبيوتر تملكه أو تتحكم فيه، لأغراضك الشخصية أو لأغراض عملك الداخلية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. القيود&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;لا يجوز لك نسخ البرنامج إلا بالقدر المسموح به صراحةً هنا، ولا يجوز لك تأجير البرنامج أو تأجيره تأجيرًا تمويليًا أو إعارته أو منح تراخيص فرعية له أو تعديله أو ترجمته أو إجراء هندسة عكسية له أو إلغاء ترجمته البرمجية أو تفكيكه، إلا بالقدر الذي يسمح به القانون المعمول به صراحةً على الرغم من هذا القيد. ولا يجوز لك إزالة أي إشعارات ملكية خاصة بالبرنامج أو تغييرها.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. إخلاء المسؤولية عن الضمانات&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يُقدَّم البرنامج &quot;كما هو&quot; دون أي ضمان من أي نوع. إلى أقصى حد يسمح به القانون، يُخلي المرخِّص مسؤوليته عن جميع الضمانات، الصريحة أو الضمنية، بما في ذلك الضمانات الضمنية لقابلية التسويق والملاءمة لغرض معين وعدم الانتهاك. أنت مسؤول عن الاحتفاظ بكلمة المرور الخاصة بك وعن الاحتفاظ بنسخ من بياناتك: لا يمكن استرداد البيانات المشفرة بكلمة مرور منسية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. تحديد المسؤولية&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;إلى أقصى حد يسمح به القانون، لا يتحمل المرخِّص أو موردوه بأي حال من الأحوال المسؤولية عن أي فقدان للبيانات أو خسارة للأرباح أو أي أضرار غير مباشرة أو عرضية أو خاصة أو تبعية تنشأ عن استخدام البرنامج أو عدم القدرة على استخدامه، حتى لو تم إخطاره بإمكانية حدوث مثل هذه الأضرار. ولا تتجاوز المسؤولية الكاملة للمرخِّص المبلغ الذي دفعته مقابل البرنامج.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. الحقوق المقيدة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;البرنامج هو برنامج كمبيوتر تجاري. ويخضع استخدامه أو نسخه أو الإفصاح عنه من قِبل أي جهة حكومية للقيود التي تسري على برامج الكمبيوتر التجارية بموجب اللوائح المعمول بها.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. النقل&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يجوز لك نقل البرنامج مع جهاز التخزين الذي قُدِّم عليه إلى مستخدم آخر، شريطة ألا تحتفظ بأي نسخة منه وأن يقبل المستلم شروط هذه الاتفاقية.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. الإنهاء&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;تظل هذه الاتفاقية سارية حتى يتم إنهاؤها. وتنتهي تلقائيًا إذا أخفقت في الالتزام بأي من شروطها. وعند الإنهاء، يجب عليك التوقف عن استخدام البرنامج وإتلاف جميع نسخه. وتظل بياناتك المشفرة ملكًا لك.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. الأنشطة عالية الخطورة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;البرنامج غير مقاوم للأعطال وغير مصمم أو مخصص للاستخدام في البيئات الخطرة التي تتطلب أداءً آمنًا من الأعطال، مثل تشغيل المنشآت النووية أو أنظمة الملاحة الجوية أو الاتصالات الجوية أو مراقبة الحركة الجوية أو أجهزة دعم الحياة، حيث قد يؤدي تعطل البرنامج إلى الوفاة أو الإصابة الشخصية أو أضرار مادية أو بيئية جسيمة.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. البرامج مفتوحة المصدر&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يحتوي البرنامج على مكونات مرخصة بموجب تراخيص مفتوحة المصدر، من بينها مكتبة التشفير OpenSSL ومجموعة أدوات Qt. وتخضع هذه المكونات لتراخيصها الخاصة، المنسوخة أدناه أو المقدمة مع البرنامج؛ ولا يوجد في هذه الاتفاقية ما يحد من حقوقك بموجب تلك التراخيص.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. أحكام عامة&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;تمثل هذه الاتفاقية الاتفاق الكامل بينك وبين المرخِّص بشأن البرنامج. وإذا اعتُبر أي حكم منها غير قابل للتنفيذ، تظل الأحكام المتبقية سارية بالكامل. ولا يُعد التنازل عن أي شرط تنازلًا عن أي شرط آخر أو عن الشرط نفسه في وقت آخر.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;التحقق من وجود تحديثات&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يتصل هذا التطبيق بشكل دوري بخادم على الإنترنت لمعرفة ما إذا كان هناك إصدار أحدث متوفر. ولا يتم إرسال سوى إصدار البرنامج ونظام التشغيل ولغة البرنامج. ويمكنك إيقاف التحقق التلقائي في أي وقت من مربع حوار التحقق من وجود تحديثات.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يستخدم هذا المنتج OpenSSL 3 (libcrypto).&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;جميع الحقوق محفوظة.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;يخضع OpenSSL 3 لترخيص Apache License، الإصدار 2.0:&lt;/p&gt;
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
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>軟體授權合約</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>請輸入目前的密碼:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>請輸入新密碼:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>請再次輸入新密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示: (選填)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在這裡輸入密碼提示，幫助您記住密碼。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;請盡量選擇一個足夠清楚、能夠提醒您，但又足夠模糊、 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;讓別人無法猜出您密碼的字詞或片語。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（範例：密碼：&amp;quot;riverDelta&amp;quot;，提示：&amp;quot;水&amp;quot;） &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上的字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>無法儲存密碼提示：無法寫入設定檔。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除這個檔案嗎？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不要再詢問這個問題。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>與遠端伺服器的連線逾時</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案解壓縮到的資料夾:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>您無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>請輸入新資料夾的名稱:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有相同名稱的資料夾。請指定其他資料夾名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立目錄「%1」</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>請輸入新名稱:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔案名稱 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有相同名稱的項目。請再試一次。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已選擇刪除名為 [%1] 的保險庫。此保險庫中的所有檔案也會一併刪除。是否要繼續？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除選取的資料夾嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選取的項目不是資料夾。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有相同名稱的檔案。是否要取代？</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 是保險庫或程式設定，或者包含保險庫或程式設定，因此無法複製或移動。</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>無法將檔案放入 %1: 它位於保險庫或程式設定之中。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 已包含名為「</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>」的檔案。是否要取代現有的檔案？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。這可能是因為隨身碟檔案系統的限制，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 無法解壓縮部分選取的項目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在指定的路徑中建立目錄。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>此資料夾已包含檔案「%1」。是否要取代現有的檔案？</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔案名稱 %1 包含並非所有平台都允許的字元，無法複製。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已解壓縮到: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 既不是檔案也不是資料夾，無法複製。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>無法將檔案 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。錯誤: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保險庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以存取保險庫的位置，但無法載入保險庫。是否要嘗試修復保險庫？</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到可編輯此類型檔案的程式，因此應用程式無法開啟它。</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>此檔案已開啟或正在使用中。錯誤: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保險庫已損毀！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>偵測到保險庫損毀。是否要立即嘗試修復保險庫？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即復原</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍後復原</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>移除孤立的檔案</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保險庫保護: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (已使用 %1%)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>可用，磁碟總容量</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>只有這台電腦上的檔案才能新增到保險庫。以下項目已略過:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有相同名稱的項目。是否要取代？</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>已有下載正在進行中。</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>只會下載 HTTPS 網址。</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>此網址並未指向任何檔案。</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>沒有可供下載使用的私人資料夾。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1: %2。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載的簽章驗證失敗。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下載失敗: %1。</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>重新導向次數過多。</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>已拒絕重新導向到非 HTTPS 網址。</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 位元</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 位元</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>此程式複本並非從其所屬磁碟機執行，無法安裝更新。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>無法安裝該程序。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在將套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>無法儲存下列保險庫: %1。它們會保持開啟，其變更將儘快寫入。</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>無法儲存下列保險庫: %1。如果現在結束，其最近的變更將會遺失。仍要結束嗎？</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限 (10 次)。必須等待 1 分鐘才能再次嘗試登入。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取檔案系統檔案失敗 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>隨身碟上的保險庫遺失，是否要建立新的保險庫？</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>無法載入保險庫 %1。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>無法變更密碼: 無法寫入保險庫清單。未做任何變更。</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>無法變更密碼: 無法寫入保險庫的金鑰檔。未做任何變更。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議您經常變更密碼，以確保最高等級的安全性。是否要立即變更？</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 找不到用來存放其檔案的資料夾。</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄功能。記錄檔將建立在此處:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 終端使用者授權合約</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>請確認隨身碟已格式化且未受到防寫保護。</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>隨身碟上已有保險庫，%1 無法繼續。請將其移除後再試一次。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保險庫。是否要使用該保險庫？</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>請輸入密碼以解鎖保險庫:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>找不到此保險庫的索引檔。請執行修復！</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此密碼不是這個保險庫的正確密碼。是否要再試一次？</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 建立密碼</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>無法寫入保險庫清單。</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保險庫中沒有任何資料，無須備份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保險庫 %1 不存在。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>保險庫 %1 備份失敗，未保留任何備份。請檢查備份位置是否可寫入，以及是否有足夠的可用空間。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中的 USB 磁碟機已被移除，%1 無法繼續。按一下「確定」以結束 %1</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在取得要同步的檔案清單...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>請選擇要與此資料夾同步的資料夾:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 資料夾內容</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保險庫內容</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>無法在程式的設定資料夾中建立保險庫。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>選取的資料夾屬於另一個保險庫。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>選取的資料夾已包含保險庫。請使用「新增現有的保險庫」來新增它。</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>選取的資料夾不是空的。是否仍要在其中建立保險庫？</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>請選取新保險庫的位置:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已有相同名稱的保險庫。請指定其他保險庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選取的資料夾不包含保險庫。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已有相同名稱的保險庫。請指定其他保險庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已有相同名稱的保險庫。
請輸入新名稱</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>請輸入有效的保險庫名稱。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保險庫。錯誤: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>無法讀取保險庫。</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除選取的保險庫嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選取的項目不是保險庫。</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>套件未說明其內容。</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>此套件適用於其他系統。</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>此套件不是更新套件。</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>此套件不是安裝套件。</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>此版本比您現有的版本舊。</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>您已經有此版本。</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>套件不完整。</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>此程式的版本不明。</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>套件包含不允許的檔案名稱。</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>無法將套件解壓縮到暫存資料夾。</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>套件已損毀。</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>更新套件太大。</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>套件的簽章無效。</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>套件沒有簽章。</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>在 %2 中找不到保險庫 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>沒有網頁瀏覽器能夠開啟支援頁面。您可以造訪 %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 項</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>以下檔案不存在，已略過：
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>包含 %1 的磁碟機已被移除。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保護檔案</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>將檔案儲存到</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>新增現有的保險庫</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示先前的版本</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>以檔案總管開啟</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保險庫</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>備份保險庫資料</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>還原保險庫資料</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>新增同步對象</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步狀態</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>版本控制</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>取得線上支援...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[選取語言]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>請使用英文字元</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虛擬鍵盤</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保險庫所在的磁碟已滿，應用程式無法再新增檔案。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>刪除檔案參照</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此處新增保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此處新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>隨身碟</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>項目名稱無效。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>封存檔中的類別名稱無效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>字元「%1」(U+%2) 不能用於密碼。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

本精靈將引導您完成設定新的獨立隨身碟的程序。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下列清單中選取 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey 正在下載並複製資料，讓您的 USB 隨身碟成為可攜式裝置。此程序可能需要幾分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功！

您現在可以關閉此精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>此磁碟機已包含保險庫資料夾 &quot;VYRQuillbox&quot;，無法設定為新的可攜式磁碟機。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>安裝套件中未包含本程式。</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>無法將程式複製到磁碟機。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時分鐘數:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>刪除檔案時確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位元</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位元</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛載選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛載位置</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>磁碟機代號</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>我的最愛資料夾</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數量:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>應用程式資料</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後，使用者可以變更個別保險庫的密碼。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保險庫密碼選項</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>重設記住的密碼</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>此按鈕會清除登入畫面上提供的已記住密碼</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選取後，每次登入時都會啟動本應用程式</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>必須重新啟動應用程式，這些變更才會生效</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;歡迎使用還原精靈。&lt;/b&gt;&lt;br/&gt;本精靈將引導您完成從先前的備份還原目前資料的程序。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔還原的位置，然後按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>請選取要還原的備份，然後按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無法取得所選備份的加密金鑰。 &lt;/p&gt;&lt;p&gt;備份中有一份金鑰副本，但受到密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立此備份時所使用的密碼，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>您輸入的密碼不正確。 </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>請返回並再試一次。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下「還原」後，所選保險庫中的所有資料都會被取代為備份中的資料。&lt;/p&gt;&lt;p&gt;如果在繼續之前需要進行變更，請按一下「上一步」。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>正在還原備份資料。</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>沒有其他可用的備份檔。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料已順利還原！&lt;br/&gt;您現在可以關閉此精靈並存取已還原的資料。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選取要還原的保險庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保險庫</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>按一下「還原」後，所選保險庫中的所有資料都會被取代為備份中的資料。

如果在繼續之前需要進行變更，請按一下「上一步」。</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>要取代的保險庫: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>沒有可供還原此備份的保險庫。</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>找不到要還原的保險庫。</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>無法還原備份。保險庫維持原狀。</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>備份已複製，但無法載入還原後的保險庫。請嘗試修復保險庫。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>選擇要取代的保險庫</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>請選擇要取代的保險庫：</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>請先建立或新增一個保險庫。</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>其版本檔案 &quot;version.dat&quot; 遺失或已損毀。</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>其金鑰檔案 &quot;keychain.dat&quot; 遺失、已損毀或不包含保險庫的金鑰。</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>無法讀取其索引 &quot;index.dat&quot;。</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取資料夾 &quot;%1&quot; 的索引。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; 的資料檔案遺失。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>&quot;%1&quot; 的資料檔案長度與其索引所記錄的不符。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>無法用備份的金鑰讀取 &quot;%1&quot; 的資料檔案。</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>其資訊檔案 &quot;vaultinfo.dat&quot; 遺失或已損毀。</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>備份已損毀，無法還原。</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>保險庫保持原樣。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>請在下方選取要還原的檔案:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>還原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久檢查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感謝您使用 %1
您正在使用 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>版本控制需要更新 %1 個檔案的資訊。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>版本資訊已是最新狀態。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>有 %1 個檔案需要同步。</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步檔案。</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>選取目標資料夾:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>%1 的資料檔已損毀：它只包含 %3 位元組中的 %2 位元組。</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案 %1 進行讀取
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案 %1 進行寫入
錯誤：%2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>%1 的資料檔不屬於它或已損壞:應為 %3 位元組,實際為 %2 位元組。未擷取任何內容。</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>檔案 [%1] 無效，無法開啟或解密。</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>此檔案可能已損毀或遭到竄改。</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>您可以刪除檔案參照，或檢查磁碟機是否已連接，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 是一個連結。不會透過連結解壓縮任何內容。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>無法建立資料夾 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>檔案 [%1] 已被鎖定。
請關閉鎖定該檔案的應用程式，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>%1 的保險庫項目已不存在；變更未儲存。</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新資料夾資訊</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>預估剩餘時間:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>選取的資料夾包含保險庫本身的資料夾或位於其中，無法與保險庫同步。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>選取的資料夾包含程式的設定資料夾，無法與保險庫同步。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>資料夾 %1 未同步：它包含保險庫本身的資料夾或程式的設定資料夾，或位於其中之一內。</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步進度:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保險庫 %1/%2</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已順利完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已順利完成。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 確認刪除檔案</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將被永久刪除。是否要繼續？
如果繼續，將無法復原這個檔案。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇，不要再詢問</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>兩側均已變更，已保留兩個版本：%1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 保險庫 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 同步狀態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在重新整理...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>將從保險庫複製到磁碟的項目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>將從磁碟複製到保險庫的項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>將從磁碟刪除的項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>將從保險庫刪除的項目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保險庫已同步</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>顯示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全性層級</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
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
        <translation>重設</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>無法儲存鍵盤設定：無法寫入設定檔。</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路徑:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保險庫版本:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保險庫密碼</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修復保險庫</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步對象:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保險庫資料夾</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>無法儲存保險庫密碼。</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>已儲存保險庫密碼。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要與之同步的資料夾:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否要將保險庫升級到最新版本？</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>無法讀取保險庫中的某個資料夾。保險庫未修復，也未做任何變更。</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>無法復原：%1 個名稱、%2 個修改時間、%3 個空資料夾。</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立密碼:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示: (選填)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在這裡輸入密碼提示，幫助您記住密碼。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;請盡量選擇一個足夠清楚、能夠提醒您，但又足夠模糊、 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;讓別人無法猜出您密碼的字詞或片語。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（範例：密碼：&amp;quot;riverDelta&amp;quot;，提示：&amp;quot;水&amp;quot;） &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上的字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>終端使用者授權合約</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR QUILLBOX LITE 終端使用者授權合約&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;重要：在下載、安裝或使用本軟體之前，請詳細閱讀本合約。在您閱讀並接受本合約的條款之前，請勿下載、安裝或使用本軟體。勾選&amp;quot;我接受授權條款&amp;quot;並按下&amp;quot;下一步&amp;quot;，即表示您同意受這些條款約束。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;軟體&amp;quot;係指 VYR Quillbox lite 程式、其加密引擎、其說明文件，以及授權人提供給您的每一項更新，不論以何種形式提供。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. 軟體授權&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在遵守本合約條款的前提下，授權人授予您非專屬、不可轉讓的授權，允許您在您擁有或控制的卸除式儲存裝置或電腦上安裝並使用本軟體的一份複本，供您個人或內部業務用途使用。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 限制&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;除本合約明確允許者外，您不得複製本軟體；您亦不得出租、租賃、出借、再授權、修改、翻譯、進行還原工程、反編譯或反組譯本軟體，但適用法律在本限制之外仍明確允許者，不在此限。您不得移除或變更本軟體的任何專有權聲明。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 擔保免責聲明&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體係依「現狀」提供，不附帶任何形式的擔保。在法律允許的最大範圍內，授權人不承擔任何明示或默示的擔保，包括適售性、特定用途適用性及未侵權之默示擔保。您有責任妥善保管您的密碼並保留資料複本：以遺忘的密碼加密的資料將無法復原。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 責任限制&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在法律允許的最大範圍內，對於因使用或無法使用本軟體而產生的任何資料遺失、利潤損失或任何間接、附帶、特殊或衍生性損害，即使已被告知發生此類損害的可能性，授權人或其供應商在任何情況下均不負任何責任。授權人的全部責任不超過您為本軟體所支付的金額。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 受限權利&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體為商業電腦軟體。政府對本軟體的使用、複製或揭露，須受適用法規中對商業電腦軟體所規定之限制的約束。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 轉讓&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;您可以將本軟體連同其提供時所在的儲存裝置一併轉讓給其他使用者，但您不得保留任何複本，且受讓人須接受本合約的條款。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 終止&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本合約在終止前持續有效。如果您未遵守本合約的任何條款，本合約將自動終止。合約終止後，您必須停止使用本軟體並銷毀其所有複本。您的加密資料仍歸您所有。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 高風險活動&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體不具容錯能力，其設計及預定用途均不包括在需要故障安全效能的危險環境中使用，例如核設施、航空器導航或通訊系統、航空交通管制或維生設備的運作；在此類環境中，本軟體的故障可能導致死亡、人身傷害或嚴重的財產或環境損害。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. 開放原始碼軟體&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體包含依開放原始碼授權條款授權的元件，其中包括 OpenSSL 加密程式庫及 Qt 工具組。這些元件受其各自的授權條款約束，這些授權條款轉載於下方或隨本軟體提供；本合約中的任何內容均不限制您依這些授權條款所享有的權利。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 一般條款&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本合約構成您與授權人之間關於本軟體的完整合約。如有任何條款被認定為無法執行，其餘條款仍具完全效力。放棄任何條款，不構成放棄任何其他條款，亦不構成於其他時間放棄同一條款。&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR 產品系列終端使用者授權合約&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;重要：在下載、安裝或使用本軟體之前，請詳細閱讀本合約。在您閱讀並接受本合約的條款之前，請勿下載、安裝或使用本軟體。勾選&amp;quot;我接受授權條款&amp;quot;並按下&amp;quot;下一步&amp;quot;，即表示您同意受這些條款約束。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;軟體&amp;quot;係指 VYR 產品系列程式、其加密引擎、其說明文件，以及授權人提供給您的每一項更新，不論以何種形式提供。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. 軟體授權&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在遵守本合約條款的前提下，授權人授予您非專屬、不可轉讓的授權，允許您在您擁有或控制的卸除式儲存裝置或電腦上安裝並使用本軟體的一份複本，供您個人或內部業務用途使用。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 限制&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;除本合約明確允許者外，您不得複製本軟體；您亦不得出租、租賃、出借、再授權、修改、翻譯、進行還原工程、反編譯或反組譯本軟體，但適用法律在本限制之外仍明確允許者，不在此限。您不得移除或變更本軟體的任何專有權聲明。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 擔保免責聲明&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體係依「現狀」提供，不附帶任何形式的擔保。在法律允許的最大範圍內，授權人不承擔任何明示或默示的擔保，包括適售性、特定用途適用性及未侵權之默示擔保。您有責任妥善保管您的密碼並保留資料複本：以遺忘的密碼加密的資料將無法復原。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 責任限制&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在法律允許的最大範圍內，對於因使用或無法使用本軟體而產生的任何資料遺失、利潤損失或任何間接、附帶、特殊或衍生性損害，即使已被告知發生此類損害的可能性，授權人或其供應商在任何情況下均不負任何責任。授權人的全部責任不超過您為本軟體所支付的金額。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 受限權利&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體為商業電腦軟體。政府對本軟體的使用、複製或揭露，須受適用法規中對商業電腦軟體所規定之限制的約束。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 轉讓&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;您可以將本軟體連同其提供時所在的儲存裝置一併轉讓給其他使用者，但您不得保留任何複本，且受讓人須接受本合約的條款。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 終止&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本合約在終止前持續有效。如果您未遵守本合約的任何條款，本合約將自動終止。合約終止後，您必須停止使用本軟體並銷毀其所有複本。您的加密資料仍歸您所有。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 高風險活動&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體不具容錯能力，其設計及預定用途均不包括在需要故障安全效能的危險環境中使用，例如核設施、航空器導航或通訊系統、航空交通管制或維生設備的運作；在此類環境中，本軟體的故障可能導致死亡、人身傷害或嚴重的財產或環境損害。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. 開放原始碼軟體&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本軟體包含依開放原始碼授權條款授權的元件，其中包括 OpenSSL 加密程式庫及 Qt 工具組。這些元件受其各自的授權條款約束，這些授權條款轉載於下方或隨本軟體提供；本合約中的任何內容均不限制您依這些授權條款所享有的權利。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 一般條款&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本合約構成您與授權人之間關於本軟體的完整合約。如有任何條款被認定為無法執行，其餘條款仍具完全效力。放棄任何條款，不構成放棄任何其他條款，亦不構成於其他時間放棄同一條款。&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;檢查更新&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本應用程式會定期連線到網際網路上的伺服器，以確認是否有較新的版本可用。傳送的資訊僅包括程式版本、作業系統及程式語言。您隨時可以在「檢查更新」對話方塊中關閉自動檢查。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本產品使用 OpenSSL 3 (libcrypto)。&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;保留一切權利。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 依 Apache License, Version 2.0 授權:&lt;/p&gt;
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
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>

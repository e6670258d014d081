<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>新しいパスワードをもう一度入力してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを思い出しやすくするためのヒントをここに入力できます。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;ご自分では思い出せる程度に明確で、しかもほかの人にはパスワードを推測できない程度に &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;あいまいな単語や語句を選んでください。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(例: パスワード: &amp;quot;riverDelta&amp;quot;、ヒント: &amp;quot;水&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字を超える長さにしてください</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用してください</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使用してください</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使用してください (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>パスワードのヒントを保存できませんでした: 設定ファイルに書き込めません。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後この確認を表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>リモート サーバーへの接続がタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの展開先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>ディレクトリ「%1」を作成できませんでした</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変更されます。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>保管庫 [%1] を削除しようとしています。この保管庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1 は保管庫またはプログラムの設定であるか、それらを含んでいるため、コピーまたは移動できません。</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>%1 にはファイルを置けません: 保管庫またはプログラムの設定の内部にあります。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 には「</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>」という名前のファイルが既にあります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュ ドライブのファイル システムの制限によるものか、ドライブがいっぱいになっている可能性があります。</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 は、選択した項目の一部を展開できません。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は、指定したパスにディレクトリを作成できません。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>このフォルダーには既にファイル「%1」があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルの展開先: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1 はファイルでもフォルダーでもないため、コピーできません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>ファイル %1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>保管庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保管庫の場所にはアクセスできますが、保管庫を読み込めませんでした。保管庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>この種類のファイルに対応するエディターが見つからないため、アプリケーションはファイルを開けません。</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>このファイルは既に開かれているか、使用中です。エラー: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>アプリケーションはファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保管庫が破損しています!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>保管庫の破損が検出されました。今すぐ保管庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>今すぐ回復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>後で回復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>孤立したファイルを削除</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、保管庫の保護: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 使用中)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>空き / ディスク全体</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>保管庫に追加できるのは、このコンピューター上のファイルだけです。次の項目は除外されました:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>ダウンロードは既に実行中です。</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>ダウンロードできるのは HTTPS アドレスだけです。</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>このアドレスはファイルを指していません。</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>ダウンロード用のプライベート フォルダーがありません。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>ダウンロードの署名の検証に失敗しました。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>ダウンロードに失敗しました: %1。</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>HTTPS ではないアドレスへのリダイレクトを拒否しました。</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64 ビット</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 ビット</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新プログラムを確認しています... しばらくお待ちください</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の構成</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>このプログラムのコピーは自身のドライブから実行されていないため、更新をインストールできません。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新をダウンロードしています...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>プロセスをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションを更新できませんでした。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>次の保管庫を保存できませんでした: %1。これらの保管庫は開いたままになり、変更はできるだけ早く書き込まれます。</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>次の保管庫を保存できませんでした: %1。今終了すると、最新の変更は失われます。終了しますか?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログインの試行回数が上限 (10 回) を超えました。1 分待ってから、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>ファイル システム ファイルの読み取りに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュ ドライブ上の保管庫が見つかりません。新しい保管庫を作成しますか?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>保管庫 %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力した現在のパスワードが無効です。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>パスワードを変更できませんでした: 保管庫の一覧を書き込めません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>パスワードを変更できませんでした: 保管庫のキー ファイルを書き込めません。何も変更されていません。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限が切れました。最高レベルのセキュリティを確保するため、パスワードを頻繁に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1 のファイル用のフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログ記録が有効になりました。ログ ファイルは次の場所に作成されます:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行されています。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - エンド ユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>フラッシュ ドライブがフォーマットされていること、および書き込み禁止になっていないことを確認してください。</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>フラッシュ ドライブに既に保管庫があるため、%1 を続行できません。保管庫を削除してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュ ドライブに既に保管庫があります。その保管庫を使用しますか?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>保管庫のロックを解除するには、パスワードを入力してください:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>この保管庫のインデックス ファイルが見つかりませんでした。修復を実行してください!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度やり直しますか?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - パスワードの作成</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>保管庫の一覧を書き込めませんでした。</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保管庫にデータがないため、バックアップするものはありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保管庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>保管庫 %1 のバックアップに失敗しました。バックアップは保存されていません。バックアップの場所に書き込みが可能で、十分な空き領域があることを確認してください。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップしています...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップの場所にバックアップ ファイルがありません</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中の USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックして %1 を終了してください</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>同期するファイルの一覧を取得しています...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>このフォルダーと同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - フォルダーのプロパティ</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保管庫のプロパティ</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>プログラムの設定フォルダーには保管庫を作成できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>選択したフォルダーは別の保管庫に属しています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>選択したフォルダーには既に保管庫があります。追加するには [既存の保管庫の追加] を使用してください。</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>選択したフォルダーは空ではありません。このフォルダーに保管庫を作成しますか?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>新しい保管庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の保管庫のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選択したフォルダーに保管庫はありません。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 同じ名前の保管庫が既に存在します。
新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>有効な保管庫名を入力してください。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この保管庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>保管庫を読み取れません。</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度やり直して、パスワードを入力してください</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した保管庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は保管庫ではありません。</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>パッケージに内容の記述がありません。</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>このパッケージは別のシステム用です。</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>このパッケージは更新プログラムではありません。</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>このパッケージはセットアップ パッケージではありません。</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>このバージョンはお使いのものより古いです。</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>このバージョンは既にお使いです。</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>パッケージが不完全です。</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>このプログラムのバージョンが不明です。</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>パッケージに使用できないファイル名が含まれています。</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>パッケージを一時フォルダーに展開できませんでした。</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>パッケージが破損しています。</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>更新パッケージが大きすぎます。</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>パッケージの署名が無効です。</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>パッケージに署名がありません。</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>保管庫 %1 が %2 に見つかりませんでした。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>サポートページを開けるWebブラウザーがありませんでした。%1 でご覧いただけます</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>次のファイルは存在しないため、除外されました:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>%1 があるドライブが取り外されました。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>保護されたファイル</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイ コンピューター</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メイン ツールバー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>ファイルの保存先を指定</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい保管庫</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>既存の保管庫の追加</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>保管庫の切断</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>エクスプローラーで開く</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>保管庫のバックアップ</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>保管庫データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>保管庫データの復元</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>同期先の追加</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同期状態</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>バージョン管理</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>オンライン サポート...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[言語の選択]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>半角英数字を使用してください</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 仮想キーボード</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良い</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>非常に良い</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保管庫のディスクがいっぱいのため、アプリケーションはこれ以上ファイルを追加できません。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>ファイル参照を削除</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに保管庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>フラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>無効な項目名です。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>アーカイブ内のクラス名が無効です。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>文字「%1」(U+%2) はパスワードに使用できません。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイス ウィザードへようこそ。

このウィザードでは、新しいスタンドアロンのフラッシュ ドライブを構成する手順をご案内します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>以下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey は、USB フラッシュ ドライブをポータブルにするためのデータをダウンロードしてコピーしています。この処理には数分かかることがあります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップ ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュ ドライブにデータをコピーしています</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスは正常に構成されました!

このウィザードを閉じて、デバイスを取り外すことができます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>このドライブには既に保管庫フォルダー &quot;VYRQuillbox&quot; があるため、新しいポータブル ドライブにすることはできません。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>セットアップ パッケージにプログラムが含まれていません。</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>プログラムをドライブにコピーできませんでした。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウト無効</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 ビット</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 ビット</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 ビット</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 ビット</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウント オプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ドライブ文字</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>お気に入り フォルダー</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップを自動的に保持する</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップの数:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップ オプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップの場所</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>アプリケーション データ</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイ ドキュメント</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、保管庫ごとにパスワードを変更できるようになります。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>保管庫ごとのパスワードを有効にする</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>記憶したパスワードをリセット</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>このボタンを押すと、ログイン画面に表示される記憶済みのパスワードが消去されます</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選択すると、ログインするたびにアプリケーションが起動します</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>ログイン時に起動する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>変更を有効にするには、アプリケーションを再起動する必要があります</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;復元ウィザードへようこそ。&lt;/b&gt;&lt;br/&gt;このウィザードでは、以前のバックアップから現在のデータを復元する手順をご案内します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップ ファイルから復元する場所を選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>復元するバックアップを選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過日数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号化キーを使用できません。 &lt;/p&gt;&lt;p&gt;キーのコピーはバックアップ内にありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時に使用していたパスワードを入力し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>入力されたパスワードが正しくありません。 </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>前の画面に戻って、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した保管庫のすべてのデータがバックアップのデータに置き換えられます。&lt;/p&gt;&lt;p&gt;続行する前に変更が必要な場合は、[戻る] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>バックアップ データを復元しています。</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>ほかに使用できるバックアップ ファイルはありません。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データは正常に復元されました。&lt;br/&gt;このウィザードを閉じて、復元したデータにアクセスできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する保管庫を選択してください</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にないその他の保管庫</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>[復元] をクリックすると、選択した保管庫のすべてのデータがバックアップのデータに置き換えられます。

続行する前に変更が必要な場合は、[戻る] をクリックしてください。</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>置き換えられる保管庫: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>このバックアップの復元先となる保管庫がありません。</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>復元する保管庫が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>バックアップを復元できませんでした。保管庫は変更されていません。</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>バックアップはコピーされましたが、復元した保管庫を読み込めませんでした。保管庫を修復してみてください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>置き換えるボールトを選択</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>置き換えるボールトを選んでください:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>先にボールトを作成または追加してください。</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>バージョンファイル &quot;version.dat&quot; がないか、破損しています。</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>キーファイル &quot;keychain.dat&quot; がないか、破損しているか、ボールトのキーを含んでいません。</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>インデックス &quot;index.dat&quot; を読み取れません。</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>フォルダー &quot;%1&quot; のインデックスを読み取れません。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; のデータファイルがありません。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>&quot;%1&quot; のデータファイルの長さがインデックスの値と一致しません。</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>&quot;%1&quot; のデータファイルをバックアップのキーで読み取れません。</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>情報ファイル &quot;vaultinfo.dat&quot; がないか、破損しています。</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>バックアップが破損しているため、復元できません。</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>ボールトは元のままです。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>復元するファイルを以下から選択してください:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>復元 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>起動中...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>Hollowkey - 更新の構成</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新プログラムを確認する頻度を選択してください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新プログラムを確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます
%1 %2 をご使用中です。現在、利用できる更新プログラムはありません。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>バージョン管理で %1 個のファイルの情報を更新する必要があります。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>バージョン情報は最新です。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>同期するファイルが %1 個あります。</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>今すぐファイルの同期を開始します。</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>保存先フォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>%1 のデータ ファイルが破損しています: %3 バイト中 %2 バイトしか含まれていません。</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>ファイル %1 を読み取り用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>ファイル %1 を書き込み用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>%1 のデータファイルは別のものか破損しています: %3 バイトのはずが %2 バイトです。何も抽出されませんでした。</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>ファイルが破損しているか、改ざんされている可能性があります。</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>ファイル参照を削除するか、ドライブが接続されていることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1 はリンクです。リンクを経由して展開されるものはありません。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>フォルダー %1 を作成できません
エラー: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>ファイル [%1] はロックされています。
このファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>%1 の保管庫アイテムはもう存在しないため、変更は保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>フォルダー情報を更新しています</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>推定残り時間:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>選択したフォルダーは保管庫自体のフォルダーを含んでいるか、その中にあるため、保管庫と同期できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>選択したフォルダーにはプログラムの設定フォルダーが含まれているため、保管庫と同期できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>フォルダー %1 は同期されません: 保管庫自体のフォルダーまたはプログラムの設定フォルダーを含んでいるか、そのいずれかの中にあります。</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>保管庫を同期しています (%1/%2)</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期が正常に完了しました。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>以下のファイルは完全に削除されます。続行しますか?
続行すると、このファイルは復元できなくなります。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択内容を記憶し、今後確認しない</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>両方で変更されたため、両方の版を保持しました: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 保管庫 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> の同期状態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>更新しています...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>保管庫からディスクにコピーされる項目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>ディスクから保管庫にコピーされる項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>ディスクから削除される項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>保管庫から削除される項目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保管庫は同期されています</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>仮想キーパッド</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>文字を表示する</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティ レベル</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>キーボードの設定を保存できませんでした: 設定ファイルに書き込めません。</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計記憶領域:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>フル パス:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保管庫のバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計記憶領域:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>物理フル パス:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>保管庫のパスワードを設定</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>保管庫を修復</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカル フォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保管庫フォルダー</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>キーを暗号化するための新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度やり直して、パスワードを入力してください</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>保管庫のパスワードを保存できませんでした。</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>保管庫のパスワードを保存しました。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>保管庫を最新バージョンにアップグレードしますか?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>保管庫のフォルダーを読み取れません。保管庫は修復されず、何も変更されていません。</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>復元できなかったもの: 名前 %1 件、更新日時 %2 件、空のフォルダー %3 件。</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを思い出しやすくするためのヒントをここに入力できます。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;ご自分では思い出せる程度に明確で、しかもほかの人にはパスワードを推測できない程度に &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;あいまいな単語や語句を選んでください。 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(例: パスワード: &amp;quot;riverDelta&amp;quot;、ヒント: &amp;quot;水&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字を超える長さにしてください</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用してください</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使用してください</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使用してください (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>エンド ユーザー使用許諾契約</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR QUILLBOX LITE エンド ユーザー使用許諾契約&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;重要: 本ソフトウェアをダウンロード、インストール、または使用する前に、本契約をよくお読みください。本契約の条項を読んで同意するまでは、本ソフトウェアをダウンロード、インストール、または使用しないでください。&amp;quot;使用許諾契約の条項に同意します&amp;quot; にチェックを付けて &amp;quot;次へ&amp;quot; を押すことにより、お客様はこれらの条項に拘束されることに同意したものとみなされます。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;本ソフトウェア&amp;quot; とは、VYR Quillbox lite プログラム、その暗号化エンジン、そのドキュメント、およびライセンサーがお客様に提供するそのすべての更新版を、提供形態を問わず意味します。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. ソフトウェアの使用許諾&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約の条項に従い、ライセンサーはお客様に対し、お客様が所有または管理するリムーバブル記憶装置またはコンピューターに本ソフトウェアの複製 1 部をインストールし、お客様自身の個人的な目的または社内業務の目的で使用する、非独占的かつ譲渡不能なライセンスを許諾します。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 制限事項&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;お客様は、本契約で明示的に許可されている場合を除き、本ソフトウェアを複製することはできません。また、適用法令が本制限にかかわらず明示的に認めている範囲を除き、本ソフトウェアを貸与、リース、貸し出し、サブライセンス、改変、翻訳、リバース エンジニアリング、逆コンパイル、または逆アセンブルすることはできません。お客様は、本ソフトウェアの権利表示を削除または変更することはできません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 保証の否認&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアは &quot;現状のまま&quot; 提供され、いかなる種類の保証もありません。法律で認められる最大限の範囲で、ライセンサーは、商品性、特定目的への適合性、および非侵害の黙示の保証を含め、明示または黙示を問わず一切の保証を否認します。パスワードの管理およびデータのコピーの保管はお客様の責任となります。忘れたパスワードで暗号化されたデータは復元できません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 責任の制限&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;法律で認められる最大限の範囲で、ライセンサーまたはその供給者は、本ソフトウェアの使用または使用不能に起因するデータの損失、逸失利益、または間接的、付随的、特別、もしくは結果的損害について、たとえそのような損害の可能性を知らされていた場合でも、一切責任を負いません。ライセンサーの責任の総額は、お客様が本ソフトウェアに対して支払った金額を超えないものとします。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 制限付き権利&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアは商用コンピューター ソフトウェアです。政府機関による使用、複製、または開示は、適用される規則に基づき商用コンピューター ソフトウェアに適用される制限に従うものとします。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 譲渡&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;お客様は、複製を一切保持せず、かつ譲受人が本契約の条項に同意することを条件として、本ソフトウェアを提供時の記憶装置とともに他のユーザーに譲渡することができます。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 契約の終了&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約は、終了するまで有効です。お客様が本契約のいずれかの条項に違反した場合、本契約は自動的に終了します。契約の終了時には、お客様は本ソフトウェアの使用を中止し、そのすべての複製を破棄しなければなりません。お客様の暗号化されたデータは引き続きお客様のものです。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 高リスクな活動&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアはフォールト トレラントではなく、原子力施設、航空機の航法システムまたは通信システム、航空交通管制、生命維持装置の運用など、フェイルセーフ性能が求められる危険な環境で使用するように設計または意図されていません。こうした環境では、本ソフトウェアの障害により、死亡、人身傷害、または深刻な物理的損害もしくは環境損害が生じるおそれがあります。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. オープン ソース ソフトウェア&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアには、OpenSSL 暗号ライブラリや Qt ツールキットなど、オープン ソース ライセンスに基づいてライセンスされるコンポーネントが含まれています。これらのコンポーネントには、以下に記載されているか本ソフトウェアとともに提供される、それぞれのライセンスが適用されます。本契約のいかなる規定も、これらのライセンスに基づくお客様の権利を制限するものではありません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 一般条項&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約は、本ソフトウェアに関するお客様とライセンサーとの間の完全な合意です。いずれかの規定が執行不能と判断された場合でも、残りの規定は引き続き完全に効力を有します。いずれかの条項の権利放棄は、他の条項または別の時点における同一条項の権利放棄を意味するものではありません。&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR 製品ファミリー エンド ユーザー使用許諾契約&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;重要: 本ソフトウェアをダウンロード、インストール、または使用する前に、本契約をよくお読みください。本契約の条項を読んで同意するまでは、本ソフトウェアをダウンロード、インストール、または使用しないでください。&amp;quot;使用許諾契約の条項に同意します&amp;quot; にチェックを付けて &amp;quot;次へ&amp;quot; を押すことにより、お客様はこれらの条項に拘束されることに同意したものとみなされます。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;本ソフトウェア&amp;quot; とは、VYR 製品ファミリーのプログラム、その暗号化エンジン、そのドキュメント、およびライセンサーがお客様に提供するそのすべての更新版を、提供形態を問わず意味します。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. ソフトウェアの使用許諾&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約の条項に従い、ライセンサーはお客様に対し、お客様が所有または管理するリムーバブル記憶装置またはコンピューターに本ソフトウェアの複製 1 部をインストールし、お客様自身の個人的な目的または社内業務の目的で使用する、非独占的かつ譲渡不能なライセンスを許諾します。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 制限事項&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;お客様は、本契約で明示的に許可されている場合を除き、本ソフトウェアを複製することはできません。また、適用法令が本制限にかかわらず明示的に認めている範囲を除き、本ソフトウェアを貸与、リース、貸し出し、サブライセンス、改変、翻訳、リバース エンジニアリング、逆コンパイル、または逆アセンブルすることはできません。お客様は、本ソフトウェアの権利表示を削除または変更することはできません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 保証の否認&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアは &quot;現状のまま&quot; 提供され、いかなる種類の保証もありません。法律で認められる最大限の範囲で、ライセンサーは、商品性、特定目的への適合性、および非侵害の黙示の保証を含め、明示または黙示を問わず一切の保証を否認します。パスワードの管理およびデータのコピーの保管はお客様の責任となります。忘れたパスワードで暗号化されたデータは復元できません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 責任の制限&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;法律で認められる最大限の範囲で、ライセンサーまたはその供給者は、本ソフトウェアの使用または使用不能に起因するデータの損失、逸失利益、または間接的、付随的、特別、もしくは結果的損害について、たとえそのような損害の可能性を知らされていた場合でも、一切責任を負いません。ライセンサーの責任の総額は、お客様が本ソフトウェアに対して支払った金額を超えないものとします。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 制限付き権利&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアは商用コンピューター ソフトウェアです。政府機関による使用、複製、または開示は、適用される規則に基づき商用コンピューター ソフトウェアに適用される制限に従うものとします。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 譲渡&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;お客様は、複製を一切保持せず、かつ譲受人が本契約の条項に同意することを条件として、本ソフトウェアを提供時の記憶装置とともに他のユーザーに譲渡することができます。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 契約の終了&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約は、終了するまで有効です。お客様が本契約のいずれかの条項に違反した場合、本契約は自動的に終了します。契約の終了時には、お客様は本ソフトウェアの使用を中止し、そのすべての複製を破棄しなければなりません。お客様の暗号化されたデータは引き続きお客様のものです。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 高リスクな活動&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアはフォールト トレラントではなく、原子力施設、航空機の航法システムまたは通信システム、航空交通管制、生命維持装置の運用など、フェイルセーフ性能が求められる危険な環境で使用するように設計または意図されていません。こうした環境では、本ソフトウェアの障害により、死亡、人身傷害、または深刻な物理的損害もしくは環境損害が生じるおそれがあります。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. オープン ソース ソフトウェア&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本ソフトウェアには、OpenSSL 暗号ライブラリや Qt ツールキットなど、オープン ソース ライセンスに基づいてライセンスされるコンポーネントが含まれています。これらのコンポーネントには、以下に記載されているか本ソフトウェアとともに提供される、それぞれのライセンスが適用されます。本契約のいかなる規定も、これらのライセンスに基づくお客様の権利を制限するものではありません。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 一般条項&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;本契約は、本ソフトウェアに関するお客様とライセンサーとの間の完全な合意です。いずれかの規定が執行不能と判断された場合でも、残りの規定は引き続き完全に効力を有します。いずれかの条項の権利放棄は、他の条項または別の時点における同一条項の権利放棄を意味するものではありません。&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;更新の確認&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;このアプリケーションは、新しいバージョンが利用可能かどうかを確認するため、インターネット上のサーバーに定期的に接続します。送信されるのは、プログラムのバージョン、オペレーティング システム、およびプログラムの言語のみです。自動確認は、更新の確認ダイアログでいつでもオフにできます。&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;この製品は OpenSSL 3 (libcrypto) を使用しています。&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;All rights reserved.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3 は Apache License, Version 2.0 に基づいてライセンスされています:&lt;/p&gt;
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
        <translation>使用許諾契約の条項に同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 사용권 계약</translation>
    </message>
    <message>
        <source>www.orvelle.example</source>
        <translation>www.orvelle.example</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>새 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;암호를 기억하는 데 도움이 되도록 여기에 암호 힌트를 입력할 수 있습니다. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;본인은 암호를 떠올릴 수 있을 만큼 분명하지만, 다른 사람은 암호를 추측할 수 없을 만큼 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;모호한 단어나 문구를 선택하십시오. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(예: 암호: &amp;quot;riverDelta&amp;quot;, 힌트: &amp;quot;물&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자를 초과하여 사용하십시오</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자를 사용하십시오</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자를 사용하십시오</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자를 사용하십시오(#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint could not be saved: the settings file cannot be written.</source>
        <translation>암호 힌트를 저장할 수 없습니다: 설정 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 추출할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>새 폴더의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 폴더에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 디렉터리를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>새 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 이름 확장명이 변경됩니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 보관함을 삭제하도록 선택했습니다. 이 보관함에 있는 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>%1 is or holds a vault or the settings of the program and cannot be copied or moved.</source>
        <translation>%1은(는) 보관함 또는 프로그램 설정이거나 이를 포함하고 있으므로 복사하거나 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Files cannot be put into %1: it lies inside a vault or the settings of the program.</source>
        <translation>%1에 파일을 넣을 수 없습니다: 보관함 또는 프로그램 설정 내부에 있습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1에 이미 &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼기 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1에서 선택한 항목 중 일부를 추출할 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 &apos;%1&apos; 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있으므로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 다음 위치에 추출합니다: [%1]</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder and cannot be copied.</source>
        <translation>%1은(는) 파일도 폴더도 아니므로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>%1 파일을 %2에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 보관함을 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 보관함을 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>보관함 불러오기</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>보관함 위치에는 액세스할 수 있지만 보관함을 불러올 수 없습니다. 보관함 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>이 파일 형식에 대한 편집기를 찾을 수 없으므로 응용 프로그램에서 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>이 파일은 이미 열려 있거나 사용 중입니다. 오류: %1</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>응용 프로그램에서 파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>보관함이 손상되었습니다!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>보관함 손상이 감지되었습니다. 지금 보관함 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>나중에 복구</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>분리된 파일 제거</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 보관함 보호: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>사용 가능 / 전체 디스크</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
    <message>
        <source>Only files on this computer can be added to a vault. These were left out:
%1</source>
        <translation>이 컴퓨터에 있는 파일만 보관함에 추가할 수 있습니다. 다음 항목이 제외되었습니다:
%1</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목을 처리하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>이동할 수 없음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>A download is already running.</source>
        <translation>다운로드가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>HTTPS 주소만 다운로드합니다.</translation>
    </message>
    <message>
        <source>The address names no file.</source>
        <translation>주소가 파일을 가리키지 않습니다.</translation>
    </message>
    <message>
        <source>No private folder for the download.</source>
        <translation>다운로드용 개인 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 파일을 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>다운로드 서명을 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>다운로드하지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>Too many redirections.</source>
        <translation>리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>Redirection to an address that is not HTTPS refused.</source>
        <translation>HTTPS가 아닌 주소로의 리디렉션을 거부했습니다.</translation>
    </message>
    <message>
        <source>64 bit</source>
        <translation>64비트</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32비트</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트를 확인하는 중... 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 구성</translation>
    </message>
    <message>
        <source>This copy of the program does not run from its drive and cannot install an update.</source>
        <translation>이 프로그램 사본은 해당 드라이브에서 실행되고 있지 않으므로 업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트를 다운로드하는 중...              </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>프로세스를 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>이제 응용 프로그램이 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. They stay open, and their changes are written as soon as possible.</source>
        <translation>다음 보관함을 저장할 수 없습니다: %1. 보관함은 열린 상태로 유지되며 변경 내용은 가능한 한 빨리 기록됩니다.</translation>
    </message>
    <message>
        <source>These vaults could not be saved: %1. If you quit now, their latest changes are lost. Quit anyway?</source>
        <translation>다음 보관함을 저장할 수 없습니다: %1. 지금 끝내면 최근 변경 내용이 손실됩니다. 그래도 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>파일 시스템 파일을 읽지 못했습니다(err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브에 보관함이 없습니다. 새 보관함을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The vault %1 could not be loaded.</source>
        <translation>%1 보관함을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The password could not be changed: the list of vaults cannot be written. Nothing was changed.</source>
        <translation>암호를 변경할 수 없습니다: 보관함 목록을 쓸 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The password could not be changed: the key file of the vault cannot be written. Nothing was changed.</source>
        <translation>암호를 변경할 수 없습니다: 보관함의 키 파일을 쓸 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호가 만료되었습니다. 최고 수준의 보안을 유지하려면 암호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 cannot find a folder for its files.</source>
        <translation>%1에서 파일을 저장할 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로깅을 사용합니다. 로그 파일은 다음 위치에 만들어집니다:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>Please make sure that your flash drive is formatted and that it is not write-protected.</source>
        <translation>플래시 드라이브가 포맷되어 있고 쓰기 방지되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>플래시 드라이브에 이미 보관함이 있으므로 %1을(를) 계속할 수 없습니다. 보관함을 제거한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 보관함이 이미 있습니다. 이 보관함을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>보관함의 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>이 보관함의 인덱스 파일을 찾을 수 없습니다. 복구를 실행하십시오!</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 보관함의 올바른 암호가 아닙니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 암호 만들기</translation>
    </message>
    <message>
        <source>The list of vaults could not be written.</source>
        <translation>보관함 목록을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>보관함에 데이터가 없으므로 백업할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 보관함이 없습니다.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed; no backup was kept. Please check that the backup location can be written and has enough free space.</source>
        <translation>%1 보관함을 백업하지 못했습니다. 백업이 보존되지 않았습니다. 백업 위치에 쓸 수 있고 사용 가능한 공간이 충분한지 확인하십시오.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업하는 중...</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용 중인 USB 드라이브가 제거되었으므로 %1을(를) 계속할 수 없습니다. %1을(를) 끝내려면 [확인]을 클릭하십시오</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>동기화할 파일 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>이 폴더와 동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 폴더 속성</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 보관함 속성</translation>
    </message>
    <message>
        <source>A vault cannot be created in the program&apos;s settings folder. Please choose another folder.</source>
        <translation>프로그램의 설정 폴더에는 보관함을 만들 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The selected folder belongs to another vault. Please choose another folder.</source>
        <translation>선택한 폴더는 다른 보관함에 속해 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to add it.</source>
        <translation>선택한 폴더에 이미 보관함이 있습니다. 추가하려면 [기존 보관함 추가]를 사용하십시오.</translation>
    </message>
    <message>
        <source>The selected folder is not empty. Do you want to create the vault in it?</source>
        <translation>선택한 폴더가 비어 있지 않습니다. 이 폴더에 보관함을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>새 보관함의 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>지정한 이름의 보관함이 이미 있습니다. 다른 보관함 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 보관함의 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>선택한 폴더에 보관함이 없습니다.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 지정한 이름의 보관함이 이미 있습니다. 다른 보관함 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 같은 이름의 보관함이 이미 있습니다.
새 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter a valid vault name.</source>
        <translation>올바른 보관함 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 보관함을 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source>the vault cannot be read.</source>
        <translation>보관함을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 보관함을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 보관함이 아닙니다.</translation>
    </message>
    <message>
        <source>The package does not say what it contains.</source>
        <translation>패키지에 내용 설명이 없습니다.</translation>
    </message>
    <message>
        <source>The package is for another system.</source>
        <translation>이 패키지는 다른 시스템용입니다.</translation>
    </message>
    <message>
        <source>The package is not an update.</source>
        <translation>이 패키지는 업데이트가 아닙니다.</translation>
    </message>
    <message>
        <source>The package is not a set-up package.</source>
        <translation>이 패키지는 설치 패키지가 아닙니다.</translation>
    </message>
    <message>
        <source>This version is older than the one you have.</source>
        <translation>이 버전은 현재 버전보다 오래되었습니다.</translation>
    </message>
    <message>
        <source>This version is the one you have already.</source>
        <translation>이미 이 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The package is incomplete.</source>
        <translation>패키지가 불완전합니다.</translation>
    </message>
    <message>
        <source>The version of this program is not known.</source>
        <translation>이 프로그램의 버전을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The package holds a file name that is not allowed.</source>
        <translation>패키지에 허용되지 않는 파일 이름이 있습니다.</translation>
    </message>
    <message>
        <source>The package could not be unpacked into the temporary folder.</source>
        <translation>패키지를 임시 폴더에 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>The package is damaged.</source>
        <translation>패키지가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The update package is too large.</source>
        <translation>업데이트 패키지가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The package&apos;s signature is not valid.</source>
        <translation>패키지의 서명이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The package has no signature.</source>
        <translation>패키지에 서명이 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be found in %2.</source>
        <translation>%2에서 %1 보관함을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No web browser could open the support page. You can visit it at %1</source>
        <translation>지원 페이지를 열 수 있는 웹 브라우저가 없습니다. %1 에서 방문할 수 있습니다</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>These files do not exist and were left out:
%1</source>
        <translation>다음 파일은 존재하지 않아 제외되었습니다:
%1</translation>
    </message>
    <message>
        <source>The drive that holds %1 has been removed.</source>
        <translation>%1이(가) 있는 드라이브가 제거되었습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Enter Your Password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>내 보호된 파일</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>다음 위치에 파일 저장</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 보관함</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>기존 보관함 추가</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>보관함 연결 끊기</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 표시</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>탐색기로 열기</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>보관함 백업</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>보관함 데이터 백업</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>보관함 데이터 복원</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>동기화 대상 추가</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>버전 관리</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>온라인 지원...</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>영문자를 사용하십시오</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 가상 키보드</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>매우 좋음</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>이동할 수 없음</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>보관함의 디스크가 가득 찼으므로 응용 프로그램에서 파일을 더 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>암호를 해독하는 중...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>파일 참조 삭제</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 보관함 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더 만들기</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>플래시 드라이브</translation>
    </message>
    <message>
        <source>Invalid item name.</source>
        <translation>잘못된 항목 이름입니다.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>보관 파일에 잘못된 클래스 이름이 있습니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>중복된 항목 이름입니다.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be used in a password.</source>
        <translation>문자 &quot;%1&quot;(U+%2)은(는) 암호에 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 새 독립 실행형 플래시 드라이브를 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hollowkey is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Hollowkey에서 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 이 작업은 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일을 다운로드하는 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브에 데이터를 복사하는 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치를 구성했습니다!

이제 이 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This drive already holds a vault folder &quot;VYRQuillbox&quot; and cannot be made a new portable drive. Please choose another drive.</source>
        <translation>이 드라이브에는 이미 보관함 폴더 &quot;VYRQuillbox&quot;가 있으므로 새 휴대용 드라이브로 만들 수 없습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>The set-up package does not carry the program.</source>
        <translation>설치 패키지에 프로그램이 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The program could not be copied to the drive.</source>
        <translation>프로그램을 드라이브에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방법:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128비트</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256비트</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512비트</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024비트</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>드라이브 문자</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>즐겨찾기 폴더</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보존할 백업 수:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>응용 프로그램 데이터</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 사용하면 사용자가 개별 보관함의 암호를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>보관함별 암호 옵션 사용</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>저장된 암호 재설정</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>이 단추를 누르면 로그인 화면에 제공되는 저장된 암호가 지워집니다</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>선택하면 로그인할 때마다 응용 프로그램이 시작됩니다</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>변경 내용을 적용하려면 응용 프로그램을 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Welcome to the restore wizard.&lt;/b&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;복원 마법사를 시작합니다.&lt;/b&gt;&lt;br/&gt;이 마법사는 이전 백업에서 현재 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please select the backup to be restored and click &apos;Next&apos; to proceed.</source>
        <translation>복원할 백업을 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키를 사용할 수 없습니다. &lt;/p&gt;&lt;p&gt;백업에 키 사본이 있지만 암호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 암호를 입력하고 &apos;다음&apos;을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password. </source>
        <translation>잘못된 암호를 입력했습니다. </translation>
    </message>
    <message>
        <source>Please go back and try again.</source>
        <translation>이전 단계로 돌아가서 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;복원&apos;을 클릭하면 선택한 보관함의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;계속하기 전에 변경할 내용이 있으면 &apos;뒤로&apos;를 클릭하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restoring backup data.</source>
        <translation>백업 데이터를 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>There are no other backup files available.</source>
        <translation>사용 가능한 다른 백업 파일이 없습니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터를 복원했습니다!&lt;br/&gt;이제 이 마법사를 닫고 복원된 데이터에 액세스할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 보관함을 선택하십시오</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 보관함</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.

Click &apos;Back&apos; if any changes are needed before proceeding.</source>
        <translation>&apos;복원&apos;을 클릭하면 선택한 보관함의 모든 데이터가 백업의 데이터로 바뀝니다.

계속하기 전에 변경할 내용이 있으면 &apos;뒤로&apos;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Vault to be replaced: %1</source>
        <translation>바뀔 보관함: %1</translation>
    </message>
    <message>
        <source>There is no vault to restore this backup into.</source>
        <translation>이 백업을 복원할 보관함이 없습니다.</translation>
    </message>
    <message>
        <source>The vault to restore was not found.</source>
        <translation>복원할 보관함을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup could not be restored. The vault was left as it was.</source>
        <translation>백업을 복원할 수 없습니다. 보관함은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup was copied, but the restored vault could not be loaded. Try repairing the vault.</source>
        <translation>백업을 복사했지만 복원된 보관함을 불러올 수 없습니다. 보관함을 복구해 보십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select the vault to replace</source>
        <translation>바꿀 금고 선택</translation>
    </message>
    <message>
        <source>Choose the vault to be replaced:</source>
        <translation>바꿀 금고를 선택하십시오:</translation>
    </message>
    <message>
        <source>Create or add a vault first.</source>
        <translation>먼저 금고를 만들거나 추가하십시오.</translation>
    </message>
    <message>
        <source>Its version file &quot;version.dat&quot; is missing or damaged.</source>
        <translation>버전 파일 &quot;version.dat&quot;이(가) 없거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Its key file &quot;keychain.dat&quot; is missing or damaged, or does not hold the vault&apos;s key.</source>
        <translation>키 파일 &quot;keychain.dat&quot;이(가) 없거나 손상되었거나 금고의 키를 담고 있지 않습니다.</translation>
    </message>
    <message>
        <source>Its index &quot;index.dat&quot; cannot be read.</source>
        <translation>색인 &quot;index.dat&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The index of the folder &quot;%1&quot; cannot be read.</source>
        <translation>폴더 &quot;%1&quot;의 색인을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot;의 데이터 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; does not have the length its index gives.</source>
        <translation>&quot;%1&quot;의 데이터 파일 길이가 색인에 기록된 길이와 다릅니다.</translation>
    </message>
    <message>
        <source>The data file of &quot;%1&quot; cannot be read with the backup&apos;s key.</source>
        <translation>&quot;%1&quot;의 데이터 파일을 백업의 키로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Its information file &quot;vaultinfo.dat&quot; is missing or damaged.</source>
        <translation>정보 파일 &quot;vaultinfo.dat&quot;이(가) 없거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The backup is damaged and cannot be restored.</source>
        <translation>백업이 손상되어 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault was left as it was.</source>
        <translation>금고는 그대로 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>아래에서 복원할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>복원 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Hollowkey - New Version Available</source>
        <translation>Hollowkey - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Hollowkey - Updates configuration</source>
        <translation>Hollowkey - 업데이트 구성</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>1주에 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주에 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>한 달에 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다.
%1 %2을(를) 사용하고 있습니다. 현재 사용 가능한 업데이트가 없습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>버전 관리에서 파일 %1개의 정보를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>버전 정보가 최신 상태입니다.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>동기화할 파일이 %1개 있습니다.</translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더를 선택하십시오:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>The data file of %1 is damaged: it holds %2 of its %3 bytes.</source>
        <translation>%1의 데이터 파일이 손상되었습니다: %3바이트 중 %2바이트만 있습니다.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>파일 %1을(를) 읽기용으로 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>파일 %1을(를) 쓰기용으로 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>The data file of %1 does not belong to it or is damaged: it holds %2 bytes where %3 are expected. Nothing was extracted.</source>
        <translation>%1의 데이터 파일이 해당 항목의 것이 아니거나 손상되었습니다: %3바이트여야 하지만 %2바이트입니다. 아무것도 추출되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 파일이 없습니다</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>[%1] 파일이 올바르지 않으므로 열거나 암호를 해독할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file may be corrupt or has been tampered with.</source>
        <translation>파일이 손상되었거나 변조되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>파일 참조를 삭제하거나, 드라이브가 연결되어 있는지 확인한 후 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is extracted through a link.</source>
        <translation>%1은(는) 링크입니다. 링크를 통해서는 아무것도 추출되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>%1 폴더를 만들 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>파일 [%1]이(가) 잠겨 있습니다.
이 파일을 잠그고 있는 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault item of %1 no longer exists; the changes were not saved.</source>
        <translation>%1의 보관함 항목이 더 이상 없으므로 변경 내용이 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>폴더 정보 업데이트 중</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>The selected folder holds the vault&apos;s own folder or lies inside it and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>선택한 폴더는 보관함 자체의 폴더를 포함하거나 그 안에 있으므로 보관함과 동기화할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The selected folder holds the program&apos;s settings folder and cannot be synchronised with the vault. Please choose another folder.</source>
        <translation>선택한 폴더에 프로그램의 설정 폴더가 포함되어 있으므로 보관함과 동기화할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 is not synchronised: it holds the vault&apos;s own folder or the program&apos;s settings folder, or lies inside one of them.</source>
        <translation>폴더 %1은(는) 동기화되지 않습니다: 보관함 자체의 폴더나 프로그램의 설정 폴더를 포함하거나 그중 하나의 안에 있습니다.</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>보관함 동기화 중(%2개 중 %1번째)</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 복구할 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택 사항을 기억하고 다시 묻지 않음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>양쪽에서 변경되어 두 버전을 모두 보관했습니다: %1</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 보관함 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 동기화 상태</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>새로 고치는 중...</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>보관함에서 디스크로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>디스크에서 보관함으로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>디스크에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>보관함에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>보관함이 동기화되었습니다</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>가상 키패드</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>문자 표시</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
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
        <translation>초기화</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>The keyboard setting could not be saved: the settings file cannot be written.</source>
        <translation>키보드 설정을 저장할 수 없습니다: 설정 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>전체 경로:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>보관함 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 물리적 경로:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>보관함 암호 설정</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>보관함 복구</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>보관함 폴더</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>The vault password could not be stored.</source>
        <translation>보관함 암호를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault password was stored.</source>
        <translation>보관함 암호를 저장했습니다.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>보관함을 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
    <message>
        <source>A folder of the vault cannot be read. The vault was not repaired and nothing was changed.</source>
        <translation>보관함의 폴더를 읽을 수 없습니다. 보관함이 복구되지 않았으며 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not be recovered: %1 names, %2 modification times, %3 empty folders.</source>
        <translation>복구하지 못한 항목: 이름 %1개, 수정 시간 %2개, 빈 폴더 %3개.</translation>
    </message>
</context>
<context>
    <name>XOVuziCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드십시오:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;암호를 기억하는 데 도움이 되도록 여기에 암호 힌트를 입력할 수 있습니다. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;본인은 암호를 떠올릴 수 있을 만큼 분명하지만, 다른 사람은 암호를 추측할 수 없을 만큼 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;모호한 단어나 문구를 선택하십시오. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(예: 암호: &amp;quot;riverDelta&amp;quot;, 힌트: &amp;quot;물&amp;quot;) &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자를 초과하여 사용하십시오</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자를 사용하십시오</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자를 사용하십시오</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자를 사용하십시오(#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR QUILLBOX LITE 최종 사용자 사용권 계약&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;중요: 소프트웨어를 다운로드, 설치 또는 사용하기 전에 본 계약을 주의 깊게 읽으십시오. 본 계약의 조건을 읽고 동의하기 전에는 소프트웨어를 다운로드, 설치 또는 사용하지 마십시오. &amp;quot;사용권 계약 조건에 동의합니다&amp;quot;를 선택하고 &amp;quot;다음&amp;quot;을 누르면 귀하는 해당 조건에 구속되는 데 동의하게 됩니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;소프트웨어&amp;quot;란 VYR Quillbox lite 프로그램, 해당 암호화 엔진, 해당 설명서 및 사용권 허여자가 귀하에게 제공하는 모든 업데이트를 제공 형태와 관계없이 의미합니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. 소프트웨어 사용권&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약의 조건에 따라 사용권 허여자는 귀하가 소유하거나 관리하는 이동식 저장 장치 또는 컴퓨터에 소프트웨어 사본 1부를 설치하여 귀하 자신의 개인적 목적 또는 내부 업무 목적으로 사용할 수 있는 비독점적이고 양도 불가능한 사용권을 귀하에게 부여합니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 제한 사항&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;귀하는 본 계약에서 명시적으로 허용된 경우를 제외하고 소프트웨어를 복사할 수 없으며, 관련 법률이 이러한 제한에도 불구하고 명시적으로 허용하는 범위를 제외하고 소프트웨어를 대여, 임대, 대출, 재사용 허가, 수정, 번역, 리버스 엔지니어링, 디컴파일 또는 디스어셈블할 수 없습니다. 귀하는 소프트웨어의 소유권 고지를 제거하거나 변경할 수 없습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 보증의 부인&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 어떠한 종류의 보증도 없이 &quot;있는 그대로&quot; 제공됩니다. 법률이 허용하는 최대 범위 내에서 사용권 허여자는 상품성, 특정 목적에의 적합성 및 비침해에 대한 묵시적 보증을 포함하여 명시적이든 묵시적이든 모든 보증을 부인합니다. 암호를 잘 보관하고 데이터 사본을 보관하는 것은 귀하의 책임입니다. 잊어버린 암호로 암호화된 데이터는 복구할 수 없습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 책임의 제한&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;법률이 허용하는 최대 범위 내에서 사용권 허여자 또는 그 공급업체는 소프트웨어의 사용 또는 사용 불능으로 인해 발생하는 데이터 손실, 이익 손실 또는 모든 간접적, 부수적, 특별 또는 결과적 손해에 대해 그러한 손해의 가능성을 통지받은 경우에도 어떠한 경우에도 책임을 지지 않습니다. 사용권 허여자의 전체 책임은 귀하가 소프트웨어에 대해 지불한 금액을 초과하지 않습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 제한된 권리&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 상용 컴퓨터 소프트웨어입니다. 정부 기관에 의한 사용, 복제 또는 공개는 관련 규정에 따라 상용 컴퓨터 소프트웨어에 적용되는 제한을 받습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 양도&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;귀하는 사본을 보관하지 않고 양수인이 본 계약의 조건에 동의하는 경우에 한하여, 소프트웨어가 제공된 저장 장치와 함께 소프트웨어를 다른 사용자에게 양도할 수 있습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 계약 해지&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약은 해지될 때까지 유효합니다. 귀하가 본 계약의 조건 중 하나라도 준수하지 않으면 본 계약은 자동으로 해지됩니다. 해지 시 귀하는 소프트웨어 사용을 중지하고 모든 사본을 폐기해야 합니다. 귀하의 암호화된 데이터는 계속 귀하의 소유입니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 고위험 활동&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 내결함성을 갖추고 있지 않으며, 원자력 시설, 항공기 항법 또는 통신 시스템, 항공 교통 관제 또는 생명 유지 장치의 운영과 같이 소프트웨어의 오류가 사망, 신체 상해 또는 심각한 물리적 손해나 환경 피해로 이어질 수 있는, 페일세이프 성능이 요구되는 위험한 환경에서 사용하도록 설계되거나 의도되지 않았습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. 오픈 소스 소프트웨어&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어에는 OpenSSL 암호화 라이브러리와 Qt 툴킷을 비롯하여 오픈 소스 라이선스에 따라 사용이 허가된 구성 요소가 포함되어 있습니다. 이러한 구성 요소에는 아래에 수록되어 있거나 소프트웨어와 함께 제공되는 각각의 라이선스가 적용되며, 본 계약의 어떠한 내용도 해당 라이선스에 따른 귀하의 권리를 제한하지 않습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 일반 조항&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약은 소프트웨어에 관한 귀하와 사용권 허여자 간의 완전한 합의입니다. 어느 조항이 집행 불가능한 것으로 판단되더라도 나머지 조항은 완전한 효력을 유지합니다. 어느 조건에 대한 권리 포기는 다른 조건 또는 다른 시점의 동일한 조건에 대한 권리 포기가 아닙니다.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;VYR 제품군 최종 사용자 사용권 계약&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;중요: 소프트웨어를 다운로드, 설치 또는 사용하기 전에 본 계약을 주의 깊게 읽으십시오. 본 계약의 조건을 읽고 동의하기 전에는 소프트웨어를 다운로드, 설치 또는 사용하지 마십시오. &amp;quot;사용권 계약 조건에 동의합니다&amp;quot;를 선택하고 &amp;quot;다음&amp;quot;을 누르면 귀하는 해당 조건에 구속되는 데 동의하게 됩니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&amp;quot;소프트웨어&amp;quot;란 VYR 제품군 프로그램, 해당 암호화 엔진, 해당 설명서 및 사용권 허여자가 귀하에게 제공하는 모든 업데이트를 제공 형태와 관계없이 의미합니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1. 소프트웨어 사용권&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약의 조건에 따라 사용권 허여자는 귀하가 소유하거나 관리하는 이동식 저장 장치 또는 컴퓨터에 소프트웨어 사본 1부를 설치하여 귀하 자신의 개인적 목적 또는 내부 업무 목적으로 사용할 수 있는 비독점적이고 양도 불가능한 사용권을 귀하에게 부여합니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2. 제한 사항&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;귀하는 본 계약에서 명시적으로 허용된 경우를 제외하고 소프트웨어를 복사할 수 없으며, 관련 법률이 이러한 제한에도 불구하고 명시적으로 허용하는 범위를 제외하고 소프트웨어를 대여, 임대, 대출, 재사용 허가, 수정, 번역, 리버스 엔지니어링, 디컴파일 또는 디스어셈블할 수 없습니다. 귀하는 소프트웨어의 소유권 고지를 제거하거나 변경할 수 없습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3. 보증의 부인&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 어떠한 종류의 보증도 없이 &quot;있는 그대로&quot; 제공됩니다. 법률이 허용하는 최대 범위 내에서 사용권 허여자는 상품성, 특정 목적에의 적합성 및 비침해에 대한 묵시적 보증을 포함하여 명시적이든 묵시적이든 모든 보증을 부인합니다. 암호를 잘 보관하고 데이터 사본을 보관하는 것은 귀하의 책임입니다. 잊어버린 암호로 암호화된 데이터는 복구할 수 없습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4. 책임의 제한&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;법률이 허용하는 최대 범위 내에서 사용권 허여자 또는 그 공급업체는 소프트웨어의 사용 또는 사용 불능으로 인해 발생하는 데이터 손실, 이익 손실 또는 모든 간접적, 부수적, 특별 또는 결과적 손해에 대해 그러한 손해의 가능성을 통지받은 경우에도 어떠한 경우에도 책임을 지지 않습니다. 사용권 허여자의 전체 책임은 귀하가 소프트웨어에 대해 지불한 금액을 초과하지 않습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;5. 제한된 권리&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 상용 컴퓨터 소프트웨어입니다. 정부 기관에 의한 사용, 복제 또는 공개는 관련 규정에 따라 상용 컴퓨터 소프트웨어에 적용되는 제한을 받습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;6. 양도&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;귀하는 사본을 보관하지 않고 양수인이 본 계약의 조건에 동의하는 경우에 한하여, 소프트웨어가 제공된 저장 장치와 함께 소프트웨어를 다른 사용자에게 양도할 수 있습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;7. 계약 해지&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약은 해지될 때까지 유효합니다. 귀하가 본 계약의 조건 중 하나라도 준수하지 않으면 본 계약은 자동으로 해지됩니다. 해지 시 귀하는 소프트웨어 사용을 중지하고 모든 사본을 폐기해야 합니다. 귀하의 암호화된 데이터는 계속 귀하의 소유입니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;8. 고위험 활동&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어는 내결함성을 갖추고 있지 않으며, 원자력 시설, 항공기 항법 또는 통신 시스템, 항공 교통 관제 또는 생명 유지 장치의 운영과 같이 소프트웨어의 오류가 사망, 신체 상해 또는 심각한 물리적 손해나 환경 피해로 이어질 수 있는, 페일세이프 성능이 요구되는 위험한 환경에서 사용하도록 설계되거나 의도되지 않았습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;9. 오픈 소스 소프트웨어&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;소프트웨어에는 OpenSSL 암호화 라이브러리와 Qt 툴킷을 비롯하여 오픈 소스 라이선스에 따라 사용이 허가된 구성 요소가 포함되어 있습니다. 이러한 구성 요소에는 아래에 수록되어 있거나 소프트웨어와 함께 제공되는 각각의 라이선스가 적용되며, 본 계약의 어떠한 내용도 해당 라이선스에 따른 귀하의 권리를 제한하지 않습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;10. 일반 조항&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;본 계약은 소프트웨어에 관한 귀하와 사용권 허여자 간의 완전한 합의입니다. 어느 조항이 집행 불가능한 것으로 판단되더라도 나머지 조항은 완전한 효력을 유지합니다. 어느 조건에 대한 권리 포기는 다른 조건 또는 다른 시점의 동일한 조건에 대한 권리 포기가 아닙니다.&lt;/p&gt;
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
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;업데이트 확인&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;이 응용 프로그램은 새 버전이 있는지 확인하기 위해 인터넷의 서버에 정기적으로 연결합니다. 프로그램 버전, 운영 체제 및 프로그램 언어만 전송됩니다. 자동 확인은 업데이트 확인 대화 상자에서 언제든지 끌 수 있습니다.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:6px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;OpenSSL&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;이 제품은 OpenSSL 3(libcrypto)을 사용합니다.&lt;br /&gt;Copyright (c) 1998-2025 The OpenSSL Project Authors.&lt;br /&gt;Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.&lt;br /&gt;All rights reserved.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;OpenSSL 3은 Apache License, Version 2.0에 따라 사용이 허가됩니다:&lt;/p&gt;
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
        <translation>사용권 계약 조건에 동의합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>

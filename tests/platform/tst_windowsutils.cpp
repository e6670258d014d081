/*
 * Checks WindowsUtils and DesktopOpener on a Unix desktop: file signatures, mouse buttons, file
 * times, folder icons, attributes, and handing files and web pages to other programs. Signatures
 * are made here with OpenSSL keys generated during the run and then checked by the code under
 * test. Desktop programs are replaced by small shell scripts placed first in PATH, which report
 * through marker files beside them. The trusted key, the mouse source and the environment belong
 * to the whole process, so cleanup() or the test itself has to put them back. Work done in the
 * background is waited for before its result is read.
 */
#include "windowsutils.h"
#include "desktopopener.h"
#include "filework.h"
#include "testsupport.h"

#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <memory>

using TestSupport::readFile;
using TestSupport::TempFolder;
using TestSupport::writeFile;

namespace {
// Keys made for this run only.
struct TestKey
{
    // Owned by the struct and freed in its destructor. A copy would free the same key twice, so a
    // TestKey is passed by reference.
    EVP_PKEY *key = nullptr;
    ~TestKey() { EVP_PKEY_free(key); }

    QByteArray publicPem() const
    {
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char *data = nullptr;
        // The pointer leads into memory owned by the BIO, so the bytes are copied into the
        // QByteArray before BIO_free.
        const long n = BIO_get_mem_data(bio, &data);
        const QByteArray pem(data, int(n));
        BIO_free(bio);
        return pem;
    }

    // Signs the whole message at once and returns an empty array on failure. EVP_DigestSign is
    // called twice: without a buffer it tells the size needed, with one it writes the signature.
    QByteArray sign(const QByteArray &message) const
    {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // Ed25519 does its own hashing, and OpenSSL wants a null digest for it; the other key
        // types sign a SHA-256 digest.
        const bool raw = EVP_PKEY_get_base_id(key) == EVP_PKEY_ED25519;
        QByteArray sig;
        size_t len = 0;
        if (EVP_DigestSignInit(ctx, nullptr, raw ? nullptr : EVP_sha256(), nullptr, key) == 1
            && EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(message.constData()),
                              size_t(message.size())) == 1) {
            // The first length is an upper bound. EC signatures vary in length, so the array is
            // cut to the real length after the second call.
            sig.resize(int(len));
            if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                               reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
                == 1)
                sig.resize(int(len));
            else
                sig.clear();
        }
        EVP_MD_CTX_free(ctx);
        return sig;
    }
};

// The arguments after the type depend on it: a curve name for EC, a bit count for RSA, none for
// the rest. On failure the key stays null, which signature() checks.
void makeKey(TestKey &k, const char *type)
{
    if (qstrcmp(type, "EC") == 0)
        k.key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    else if (qstrcmp(type, "RSA") == 0)
        k.key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048));
    else
        k.key = EVP_PKEY_Q_keygen(nullptr, nullptr, type);
}

// Key generation is slow (RSA): one or two keys of each type per run.
const TestKey &cachedKey(const QByteArray &type, int index)
{
    // Holds pointers so that a returned reference stays valid when the hash grows: signature()
    // still uses key 0 when it asks for key 1. The keys live until the process ends.
    static QHash<QByteArray, TestKey *> keys;
    const QByteArray name = type + QByteArray::number(index);
    // A name not seen before, such as "EC1", gets a null entry here, and the reference lets the
    // code below fill that entry in place.
    TestKey *&k = keys[name];
    if (!k) {
        k = new TestKey;
        makeKey(*k, type.constData());
    }
    return *k;
}

// What fakeButtons() reports; the test sets it before it installs that function as the source.
Qt::MouseButtons s_buttons;
Qt::MouseButtons fakeButtons()
{
    return s_buttons;
}

// Modification time in nanoseconds, or -1 if the file cannot be examined. This is fine enough to
// show that the milliseconds of a time were kept.
qint64 mtimeNs(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}
} // namespace

class TestWindowsUtils : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void signature_data();
    void signature();
    void signatureWithBuiltInKey();
    void signatureLargeFile();
    void mouseButtons_data();
    void mouseButtons();
    void fileTimes();
    void folderIcon();
    void folderIconKeepsOwnDesktopIni();
    void attributesOutsideFat();
    void defaultApplication();
    void openerAnswersLater_data();
    void openerAnswersLater();
    void webPage_data();
    void webPage();
    void is64Bit();
};

// QtTest calls this after each row, also after a failed one. signatureWithBuiltInKey() and the
// first check in mouseButtons() depend on it, as they expect the state before any setting.
void TestWindowsUtils::cleanup()
{
    WindowsUtils::setTrustedPublicKey(QByteArray());
    WindowsUtils::setMouseButtonsSource(nullptr);
}

void TestWindowsUtils::signature_data()
{
    QTest::addColumn<QByteArray>("keyType");
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("expected");
    const QList<QByteArray> types = {"EC", "ED25519", "RSA"};
    // Three key types with twelve cases each give 36 rows, named for instance "EC good".
    for (const QByteArray &t : types) {
        auto row = [&](const char *name, int result) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(t), QLatin1String(name))))
                << t << QString::fromLatin1(name) << result;
        };
        row("good", WindowsUtils::TrustVerified);
        row("unsigned", WindowsUtils::TrustNotSigned);
        // An empty signature file counts as no signature, not as a wrong one; the same holds for a
        // folder in its place.
        row("empty signature", WindowsUtils::TrustNotSigned);
        row("tampered file", WindowsUtils::TrustNotTrusted);
        row("appended byte", WindowsUtils::TrustNotTrusted);
        row("tampered signature", WindowsUtils::TrustNotTrusted);
        row("garbage signature", WindowsUtils::TrustNotTrusted);
        row("truncated signature", WindowsUtils::TrustNotTrusted);
        row("other key", WindowsUtils::TrustNotTrusted);
        row("malformed key setting", WindowsUtils::TrustNotTrusted);
        row("missing file", WindowsUtils::TrustFileMissing);
        row("signature is a folder", WindowsUtils::TrustNotSigned);
    }
}

// Starts from a file, its valid signature and the matching trusted key, then spoils one thing per
// case. The "unsigned" case has no branch, because simply no signature file is written.
void TestWindowsUtils::signature()
{
    QFETCH(QByteArray, keyType);
    QFETCH(QString, caseName);
    QFETCH(int, expected);

    const TestKey &key = cachedKey(keyType, 0);
    QVERIFY(key.key);
    TempFolder tmp;
    const QString exe = tmp.filePath("vyrquillbox");
    const QString sig = WindowsUtils::signaturePath(exe);
    QCOMPARE(sig, exe + QStringLiteral(".sig"));
    // 150000 bytes are two blocks of 65536 and 18928 more, so the content does not fit into one
    // such block.
    const QByteArray content = TestSupport::pseudoRandomBytes(150000, 3);
    QVERIFY(writeFile(exe, content));
    QByteArray signature = key.sign(content);
    QVERIFY(!signature.isEmpty());
    WindowsUtils::setTrustedPublicKey(key.publicPem());

    QString path = exe;
    if (caseName == QLatin1String("good")) {
        QVERIFY(writeFile(sig, signature));
    } else if (caseName == QLatin1String("empty signature")) {
        QVERIFY(writeFile(sig, QByteArray()));
    } else if (caseName == QLatin1String("tampered file")) {
        QVERIFY(writeFile(sig, signature));
        QByteArray changed = content;
        // This byte lies beyond the first 65536, so a check that covered only the start of the
        // file would miss the flipped bit.
        changed[77777] = char(changed[77777] ^ 0x01);
        QVERIFY(writeFile(exe, changed));
    } else if (caseName == QLatin1String("appended byte")) {
        QVERIFY(writeFile(sig, signature));
        // All signed bytes are still there in front of the extra one, so the check has to reach
        // the real end of the file.
        QVERIFY(writeFile(exe, content + '\0'));
    } else if (caseName == QLatin1String("tampered signature")) {
        // One flipped bit keeps the length of the signature, unlike the truncated case below.
        signature[signature.size() / 2] = char(signature[signature.size() / 2] ^ 0x20);
        QVERIFY(writeFile(sig, signature));
    } else if (caseName == QLatin1String("garbage signature")) {
        QVERIFY(writeFile(sig, QByteArray("not a signature at all\n")));
    } else if (caseName == QLatin1String("truncated signature")) {
        QVERIFY(writeFile(sig, signature.left(signature.size() - 3)));
    } else if (caseName == QLatin1String("other key")) {
        QVERIFY(writeFile(sig, signature));
        // The second key is of the same type, so the algorithm fits and only the key itself is
        // wrong.
        const TestKey &other = cachedKey(keyType, 1);
        WindowsUtils::setTrustedPublicKey(other.publicPem());
    } else if (caseName == QLatin1String("malformed key setting")) {
        QVERIFY(writeFile(sig, signature));
        // The PEM frame is intact but its body is no public key. An unusable key setting must lead
        // to a refusal.
        WindowsUtils::setTrustedPublicKey("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
    } else if (caseName == QLatin1String("missing file")) {
        QVERIFY(writeFile(sig, signature));
        path = tmp.filePath("not-there");
        // A valid signature lies beside the missing file as well, so the absent file is the only
        // reason left for the result.
        QVERIFY(writeFile(WindowsUtils::signaturePath(path), signature));
    } else if (caseName == QLatin1String("signature is a folder")) {
        QVERIFY(QDir().mkpath(sig));
    }
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(path), expected);
}

void TestWindowsUtils::signatureWithBuiltInKey()
{
    // A file signed with any key but the maker's is refused by default.
    const TestKey &key = cachedKey("EC", 0);
    TempFolder tmp;
    const QString exe = tmp.filePath("hollowkey.exe");
    QVERIFY(writeFile(exe, "payload"));
    // Signed correctly, but no key is set as trusted, so the check falls back on the built-in one.
    QVERIFY(writeFile(WindowsUtils::signaturePath(exe), key.sign("payload")));
    QCOMPARE(WindowsUtils::trustedPublicKey(), WindowsUtils::builtInPublicKey());
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe), int(WindowsUtils::TrustNotTrusted));
    // The built-in key is a valid public key.
    const QByteArray pem = WindowsUtils::builtInPublicKey();
    // This BIO reads the memory of pem without copying it, so pem has to outlive it.
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *pk = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    QVERIFY(pk);
    QCOMPARE(EVP_PKEY_get_base_id(pk), EVP_PKEY_EC);
    EVP_PKEY_free(pk);
    BIO_free(bio);
}

void TestWindowsUtils::signatureLargeFile()
{
    // Several read chunks, and a file whose size is no multiple of them.
    const TestKey &key = cachedKey("EC", 0);
    TempFolder tmp;
    const QString exe = tmp.filePath("big.bin");
    // 3 * 65536 + 123 makes 196731 bytes, so the last piece read is a short one.
    const QByteArray content = TestSupport::pseudoRandomBytes(3 * 65536 + 123, 11);
    QVERIFY(writeFile(exe, content));
    QVERIFY(writeFile(WindowsUtils::signaturePath(exe), key.sign(content)));
    WindowsUtils::setTrustedPublicKey(key.publicPem());
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe), int(WindowsUtils::TrustVerified));
    // The file loses its last byte while the signature stays, which shows that the short last
    // piece counts too.
    QVERIFY(writeFile(exe, content.left(content.size() - 1)));
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(exe), int(WindowsUtils::TrustNotTrusted));
}

// Only the primary button is reported: other buttons are masked out, and both together give the
// left one alone.
void TestWindowsUtils::mouseButtons_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << int(Qt::NoButton) << int(Qt::NoButton);
    QTest::newRow("primary") << int(Qt::LeftButton) << int(Qt::LeftButton);
    QTest::newRow("secondary only") << int(Qt::RightButton) << int(Qt::NoButton);
    QTest::newRow("both") << int(Qt::LeftButton | Qt::RightButton) << int(Qt::LeftButton);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoButton);
}

void TestWindowsUtils::mouseButtons()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    // Without a source the real state: nothing is pressed in a test.
    QCOMPARE(WindowsUtils::mouseButtons(), Qt::MouseButtons(Qt::NoButton));
    s_buttons = Qt::MouseButtons(raw);
    WindowsUtils::setMouseButtonsSource(fakeButtons);
    QCOMPARE(WindowsUtils::mouseButtons(), Qt::MouseButtons(expected));
}

void TestWindowsUtils::fileTimes()
{
    TempFolder tmp;
    const QString path = tmp.filePath("extracted.txt");
    QVERIFY(writeFile(path, "x"));
    const QDateTime created(QDate(2015, 3, 1), QTime(8, 0, 0), Qt::LocalTime);
    // The 250 ms show whether fractions of a second survive; the time would otherwise end on a
    // whole second.
    const QDateTime modified(QDate(2016, 7, 14), QTime(13, 45, 10, 250), Qt::LocalTime);
    QVERIFY(WindowsUtils::setFileTimes(path, created, modified));
    QCOMPARE(mtimeNs(path), modified.toMSecsSinceEpoch() * 1000000LL);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // The access time is set to the modification time as well.
    QCOMPARE(QFileInfo(path).lastRead(), modified);
    // The fields count as local time whatever the Qt::TimeSpec of the value.
    const QDateTime utc(QDate(2016, 7, 14), QTime(13, 45, 10, 250), Qt::UTC);
    // In a zone two hours ahead of UTC this value means 15:45:10 local time, yet the file must get
    // 13:45:10 local time, the same as from modified.
    QVERIFY(WindowsUtils::setFileTimes(path, created, utc));
    QCOMPARE(mtimeNs(path), modified.toMSecsSinceEpoch() * 1000000LL);

    QVERIFY(!WindowsUtils::setFileTimes(tmp.filePath("missing"), created, modified));
    // A failed call must not create the file.
    QVERIFY(!QFileInfo::exists(tmp.filePath("missing")));
    // Folders are refused, and so is an invalid modification time in the next check.
    QVERIFY(!WindowsUtils::setFileTimes(tmp.path(), created, modified));
    QVERIFY(!WindowsUtils::setFileTimes(path, created, QDateTime()));
}

void TestWindowsUtils::folderIcon()
{
    TempFolder tmp;
    const QString vault = tmp.filePath("VYRQuillbox");
    QVERIFY(QDir().mkpath(vault));
    WindowsUtils::setFolderIcon(vault);
    // The files are written in the background, so they can be read only after this wait.
    QVERIFY(FileWork::waitForDone(10000));
    QCOMPARE(readFile(vault + QStringLiteral("/desktop.ini")),
             QByteArray("[.ShellClassInfo]\nIconFile=vault.ico\nIconIndex=0\nInfoTip=VYR Quillbox\n"));
    const QByteArray ico = readFile(vault + QStringLiteral("/vault.ico"));
    QVERIFY(ico.size() > 22);
    // The length is given because the literal contains zero bytes, at which a plain string would
    // end.
    QCOMPARE(ico.left(4), QByteArray("\0\0\1\0", 4));
    // Plain writable files, nothing left beside them.
    QVERIFY(QFileInfo(vault + QStringLiteral("/vault.ico")).isWritable());
    // Hidden entries are counted too, so a leftover temporary file with a leading dot would make
    // more than the two expected.
    QCOMPARE(QDir(vault).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

// An existing desktop.ini stays as it is, byte for byte, while the missing icon is still added.
void TestWindowsUtils::folderIconKeepsOwnDesktopIni()
{
    TempFolder tmp;
    const QString vault = tmp.filePath("v");
    QVERIFY(writeFile(vault + QStringLiteral("/desktop.ini"), "[.ShellClassInfo]\nInfoTip=mine\n"));
    WindowsUtils::setFolderIcon(vault);
    QVERIFY(FileWork::waitForDone(10000));
    QCOMPARE(readFile(vault + QStringLiteral("/desktop.ini")), QByteArray("[.ShellClassInfo]\nInfoTip=mine\n"));
    QVERIFY(QFileInfo::exists(vault + QStringLiteral("/vault.ico")));
}

void TestWindowsUtils::attributesOutsideFat()
{
    TempFolder tmp;
    const QString path = tmp.filePath("f");
    QVERIFY(writeFile(path, "x"));
    // A recognisable start value: the failing call must leave the output untouched.
    quint32 attr = 0xdead;
    QVERIFY(!WindowsUtils::fileAttributes(path, &attr));
    QCOMPARE(attr, quint32(0xdead));
    const QFile::Permissions before = QFile::permissions(path);
    // Hidden has no counterpart in the permissions here, so the call must change neither them nor
    // the content. For the missing file below it simply has to return.
    WindowsUtils::setFileAttributesNow(path, WindowsUtils::FILE_ATTRIBUTE_HIDDEN);
    WindowsUtils::setFileAttributesNow(tmp.filePath("missing"), WindowsUtils::FILE_ATTRIBUTE_HIDDEN);
    QCOMPARE(QFile::permissions(path), before);
    QCOMPARE(readFile(path), QByteArray("x"));
}

void TestWindowsUtils::defaultApplication()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        QSKIP("xdg-mime is not installed");
    TempFolder tmp;
    // A desktop of our own: one application registered for plain text.
    const QByteArray keys[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                               "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    QHash<QByteArray, QByteArray> saved;
    // Only variables that were set are saved, so a missing entry later means "unset again", and an
    // empty value is restored as empty. All eight are cleared, and four then point into the
    // temporary folder.
    for (const QByteArray &k : keys) {
        if (qEnvironmentVariableIsSet(k.constData()))
            saved.insert(k, qgetenv(k.constData()));
        qunsetenv(k.constData());
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(tmp.filePath("etc")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(tmp.filePath("share")));
    // The type database itself stays the system's.
    QDir().mkpath(tmp.filePath("share"));
    // The folder "share" must exist before the link can be placed in it.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), tmp.filePath("share/mime")));
    QVERIFY(tmp.writeFile("data/applications/vyrtest-editor.desktop",
                          "[Desktop Entry]\nType=Application\nName=Test editor\nExec=true %f\nMimeType=text/plain;\n"));
    QVERIFY(tmp.writeFile("config/mimeapps.list", "[Default Applications]\ntext/plain=vyrtest-editor.desktop\n"));
    QVERIFY(tmp.writeFile("files/notes.txt", "hello\n"));
    // The length is explicit because the data contains a zero byte. Neither the bytes nor the
    // ending suggest a text file.
    QVERIFY(tmp.writeFile("files/data.vyrunknown", QByteArray("\x01\x02\x03\x00\xff", 5)));

    QVERIFY(WindowsUtils::hasDefaultApplication(tmp.filePath("files/notes.txt")));
    QVERIFY(!WindowsUtils::hasDefaultApplication(tmp.filePath("files/data.vyrunknown")));
    // The opener is tried only on files it has to refuse, so no program is started by this test.
    QVERIFY(!WindowsUtils::openFileInEditor(tmp.filePath("files/data.vyrunknown")));
    QVERIFY(!WindowsUtils::openFileInEditor(tmp.filePath("files/missing.txt")));

    for (const QByteArray &k : keys) {
        if (saved.contains(k))
            qputenv(k.constData(), saved.value(k));
        else
            qunsetenv(k.constData());
    }
}

void TestWindowsUtils::openerAnswersLater_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("contextStays");
    QTest::addColumn<bool>("opened");
    QTest::newRow("an application for the type") << "notes.txt" << true << true;
    QTest::newRow("none for the type or its ancestors") << "data.vyrunknown" << true << false;
    QTest::newRow("missing file") << "missing.txt" << true << false;
    // The type has an application, but nothing may be opened because the asker no longer exists
    // when the look-up ends.
    QTest::newRow("asker gone meanwhile") << "notes.txt" << false << false;
}

// The look-up of the desktop's application (a fake xdg-mime with fixed
// answers that waits until the test lets it go, a minute at most) does not
// hold the asking thread, and its answer comes back there.
void TestWindowsUtils::openerAnswersLater()
{
    QFETCH(QString, file);
    QFETCH(bool, contextStays);
    QFETCH(bool, opened);
    TempFolder tmp;
    const QString bin = tmp.filePath("bin");
    // The third argument is the type asked for and is logged in "queried". The script then waits
    // for the file "go", at most 600 times 0.1 s, names an application for text/plain only, and
    // marks its end in "answered".
    QVERIFY(writeFile(bin + "/xdg-mime",
                      "#!/bin/sh\nd=\"$(dirname \"$0\")\"\necho \"$3\" >> \"$d/queried\"\n"
                      "i=0; while [ ! -e \"$d/go\" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                      "[ \"$3\" = text/plain ] && echo vyrtest-editor.desktop\necho x >> \"$d/answered\"\nexit 0\n"));
    QVERIFY(writeFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n"));
    // A script found through PATH is run only if it is executable.
    for (const char *name : {"xdg-mime", "xdg-open"})
        QVERIFY(QFile::setPermissions(bin + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(tmp.writeFile("files/notes.txt", "hello\n"));
    QVERIFY(tmp.writeFile("files/data.vyrunknown", QByteArray("\x01\x02\x03\x00\xff", 5)));
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so the fakes are found first, while sh, sleep and dirname still
    // come from the old PATH.
    qputenv("PATH", QFile::encodeName(bin) + ":" + path);
    // Restores PATH on every way out, including the early return of a failed check.
    struct RestorePath
    {
        QByteArray path;
        ~RestorePath() { qputenv("PATH", path); }
    } restore{path};

    auto context = std::make_unique<QObject>();
    int answers = 0;
    // Starts as the opposite of what is expected, so a callback that did not set it cannot pass.
    bool result = !opened;
    const QString target = tmp.filePath("files/" + file);
    DesktopOpener::open(target, context.get(), [&](bool o) {
        ++answers;
        result = o;
    });
    // The asker's thread goes on while the look-up waits.
    QCOMPARE(answers, 0);
    // A missing file is turned down without asking xdg-mime, so there would be no "queried" to
    // wait for.
    if (file != "missing.txt") {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin + "/queried"), 60000);
        // Lets events run for a moment: an answer that did not wait for the script would arrive
        // now.
        QTest::qWait(20);
        QCOMPARE(answers, 0);
    }
    if (!contextStays)
        context.reset();
    // Lets the script go on. It comes after the context is deleted, so that the answer finds its
    // asker gone.
    QVERIFY(writeFile(bin + "/go", ""));
    if (contextStays) {
        // The limit is longer than the minute the script itself may wait.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 120000);
        QCOMPARE(result, opened);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin + "/answered"), 120000);
        // There is no callback to wait for in this case, so an answer that wrongly came late gets
        // some time to show up.
        QTest::qWait(200);
        QCOMPARE(answers, 0);
    }
    if (opened)
        QTRY_COMPARE_WITH_TIMEOUT(readFile(bin + "/opened"), QUrl::fromLocalFile(target).toEncoded() + "\n", 60000);
    else
        QVERIFY(!QFile::exists(bin + "/opened"));
    // Every ancestor is asked before the answer is no.
    if (file == "data.vyrunknown")
        QCOMPARE(readFile(bin + "/queried"), QByteArray("application/octet-stream\n"));
}

void TestWindowsUtils::webPage_data()
{
    // What the desktop's opener does with the page, and whether a browser took it.
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<bool>("opened");
    // The exit status of the opener decides: 0 means opened, while 3 and 4 in the rows below mean
    // not opened.
    QTest::newRow("handed to a browser") << QByteArray("exit 0") << true;
    QTest::newRow("no browser") << QByteArray("exit 3") << false;
    QTest::newRow("browser failed") << QByteArray("exit 4") << false;
    // Stays until the test lets it go.
    QTest::newRow("browser in the foreground")
        << QByteArray("while [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.05; done") << true;
}

void TestWindowsUtils::webPage()
{
    QFETCH(QByteArray, opener);
    QFETCH(bool, opened);
    TempFolder tmp;
    const QString script = tmp.filePath("bin/xdg-open");
    // The script notes the address in "asked" and then runs the row's command. An "exit" ends it
    // right there, so "ended" is written only in the foreground row, once its loop is over. The
    // status is saved because touch would replace it.
    QVERIFY(writeFile(script, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/asked\"\n" + opener
                                  + "\nstatus=$?\ntouch \"$(dirname \"$0\")/ended\"\nexit $status\n"));
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tmp.filePath("bin")) + ":" + path);
    const QUrl url(QStringLiteral("https://www.example.com/quillbox/support"));
    const bool result = WindowsUtils::openWebPage(url);
    // PATH is put back before the first check that could leave the function.
    qputenv("PATH", path);
    QCOMPARE(result, opened);
    // A browser that stays is not waited for: it still runs.
    const bool stays = opener.contains("/go");
    // The script is still in its loop, which proves that the call returned without waiting for its
    // end.
    if (stays)
        QVERIFY(!QFile::exists(tmp.filePath("bin/ended")));
    // Retried, because a script that is not waited for may not have written the file yet.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(tmp.filePath("bin/asked")), url.toString().toUtf8() + "\n", 60000);
    if (stays) {
        // Releases the waiting script and sees it end, so that it does not outlive the temporary
        // folder it works in.
        QVERIFY(writeFile(tmp.filePath("bin/go"), ""));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tmp.filePath("bin/ended")), 60000);
    }
}

void TestWindowsUtils::is64Bit()
{
    // Every architecture except i386 counts as 64-bit, for example x86_64 and arm64.
    QCOMPARE(WindowsUtils::is64BitWindows(), QSysInfo::currentCpuArchitecture() != QLatin1String("i386"));
}

// Unlike the guiless main, this one creates a GUI application where Qt Gui is linked, which the
// real mouse state needs.
QTEST_MAIN(TestWindowsUtils)
#include "tst_windowsutils.moc"

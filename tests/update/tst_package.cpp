/*
 * Checks the package format from both ends: which relative paths are accepted, what packing and
 * unpacking a folder gives back, which damaged or hostile packages are refused, which manifests
 * fit, and what the packer program signs. The unpacking tests build package bytes, give them to
 * FolderCompressor and then look at the folder that results, mainly through tree(). Tests with a
 * _data partner run once for each row of its table. The last test joins the parts: it packs in a
 * separate process, verifies the signature, unpacks, checks the manifest and then breaks one byte.
 */
#include "filesignature.h"
#include "foldercompressor.h"
#include "packagefixture.h"
#include "packagemanifest.h"
#include "testsupport.h"
#include "windowsutils.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

using namespace PackageFixture;

namespace {

// Sorting makes the result independent of the order in which the file system lists entries, so it
// can be compared with a fixed list. A symbolic link gets "@" after its name, so a link "escape"
// in "dest" is listed as "dest/escape@". A missing folder gives an empty list, just as an empty
// one does.
QStringList tree(const QString &folder)
{
    QStringList out;
    // QDir::System is needed to see links whose target does not exist. Links are listed but not
    // entered, because FollowSymlinks is not set.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(folder).relativeFilePath(it.filePath()) + (it.fileInfo().isSymLink() ? QStringLiteral("@") : QString());
    }
    out.sort();
    return out;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void safePath_data();
    void safePath();
    void roundTrip();
    void emptyArchive();
    void refused_data();
    void refused();
    void truncatedAnywhere();
    void fileUsedAsFolder();
    void manifest_data();
    void manifest();
    void packerSignsWholePackage();
};

// The rule works on whole components between slashes: an empty one, "." or ".." makes the path
// unsafe, while dots inside a longer name do no harm. A leading slash, a drive prefix, a backslash
// or a NUL also makes it unsafe.
void TestPackage::safePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "hollowkey" << true;
    QTest::newRow("nested") << "bin/x/readme.txt" << true;
    QTest::newRow("dots inside a name") << "a..b/c." << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:/x" << false;
    QTest::newRow("dot dot first") << "../x" << false;
    // Going into "a" and then up twice ends one level above the start, so looking at the first
    // component alone would miss it.
    QTest::newRow("dot dot inside") << "a/../../x" << false;
    QTest::newRow("dot") << "./x" << false;
    QTest::newRow("empty component") << "a//b" << false;
    QTest::newRow("trailing slash") << "a/" << false;
    QTest::newRow("backslash") << "a\\..\\x" << false;
    // Joined from pieces because a plain C string would end at the NUL, and the row would then
    // test the harmless path "a".
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
}

void TestPackage::safePath()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    QCOMPARE(FolderCompressor::isSafeRelativePath(path), safe);
}

// Packs a nested file, a large one and an empty one, plus a manifest handed over as bytes, and
// expects the same contents back.
void TestPackage::roundTrip()
{
    TestSupport::TempFolder src, work;
    const QByteArray big = TestSupport::pseudoRandomBytes(200000, 7);
    QVERIFY(src.writeFile(QStringLiteral("bin/x/readme.txt"), "read me"));
    QVERIFY(src.writeFile(QStringLiteral("top"), big));
    QVERIFY(src.writeFile(QStringLiteral("empty"), QByteArray()));
    const QString pkg = work.filePath(QStringLiteral("p.bin"));
    QString why;
    // The manifest is not in the source folder. It comes from the third argument, yet has to be
    // unpacked like the other files.
    QVERIFY2(FolderCompressor::compressFolder(src.path(), pkg, {{QStringLiteral("manifest.ini"), "kind=x\n"}}, &why),
             qPrintable(why));

    // A destination that held other files holds only the package's after.
    const QString dest = work.filePath(QStringLiteral("dest"));
    QVERIFY(TestSupport::writeFile(dest + QStringLiteral("/old/stale.txt"), "stale"));
    FolderCompressor c;
    QVERIFY2(c.decompressFolder(pkg, dest), qPrintable(c.errorString()));
    // Folders are listed too, so this also shows that "old" itself is gone and not just the file
    // in it. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(tree(dest), (QStringList{"bin", "bin/x", "bin/x/readme.txt", "empty", "manifest.ini", "top"}));
    QCOMPARE(TestSupport::readFile(dest + QStringLiteral("/top")), big);
    QCOMPARE(TestSupport::readFile(dest + QStringLiteral("/bin/x/readme.txt")), QByteArray("read me"));
    // A missing file would also report size 0. The listing above is what proves that "empty"
    // exists.
    QCOMPARE(QFileInfo(dest + QStringLiteral("/empty")).size(), 0);

    // A source folder with a link cannot be packed.
    QVERIFY(QFile::link(src.filePath(QStringLiteral("top")), src.filePath(QStringLiteral("link"))));
    // The link leads to a regular file inside the same folder, so it is the link as such that is
    // refused, not a target outside.
    QVERIFY(!FolderCompressor::compressFolder(src.path(), pkg, {}, &why));
}

// A file of zero bytes is a valid package without records. Unpacking it succeeds and leaves the
// destination empty, so "x" disappears. A package file that does not exist is an error instead.
void TestPackage::emptyArchive()
{
    TestSupport::TempFolder work;
    QVERIFY(work.writeFile(QStringLiteral("p.bin"), QByteArray()));
    QVERIFY(work.writeFile(QStringLiteral("dest/x"), "x"));
    FolderCompressor c;
    QVERIFY(c.decompressFolder(work.filePath(QStringLiteral("p.bin")), work.filePath(QStringLiteral("dest"))));
    QVERIFY(tree(work.filePath(QStringLiteral("dest"))).isEmpty());
    QVERIFY(!c.decompressFolder(work.filePath(QStringLiteral("missing.bin")), work.filePath(QStringLiteral("dest"))));
}

// Rows that start with the good record make sure that a bad record is still noticed after one that
// was accepted.
void TestPackage::refused_data()
{
    QTest::addColumn<QByteArray>("package");
    // qCompress() puts the uncompressed size in front of the zlib stream, as four big-endian
    // bytes. Several rows below damage one of these two parts.
    const QByteArray good = record(QStringLiteral("ok.txt"), qCompress(QByteArray("fine")));
    // Measured on a literal unpacker: a link record makes "escape" a link to
    // the parent, and the next record lands outside the folder through it.
    QTest::newRow("link record") << record(QStringLiteral("escape"), "symlink") + QByteArray::fromHex("00000000")
                                        + record(QStringLiteral("escape/outside.txt"), qCompress(QByteArray("x")));
    // QDataStream writes a null string with the length ffffffff and an empty one with the length
    // 0. They are different bytes in the package, so each has its own row.
    QTest::newRow("null path") << good + record(QString(), qCompress(QByteArray("x")), true);
    QTest::newRow("empty path") << good + record(QStringLiteral(""), qCompress(QByteArray("x")));
    QTest::newRow("absolute path") << good + record(QStringLiteral("/tmp/outside.txt"), qCompress(QByteArray("x")));
    QTest::newRow("dot dot") << good + record(QStringLiteral("../outside.txt"), qCompress(QByteArray("x")));
    QTest::newRow("backslash") << good + record(QStringLiteral("..\\outside.txt"), qCompress(QByteArray("x")));
    QTest::newRow("nul in path") << good + record(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), qCompress(QByteArray("x")));
    // Bytes 0 to 3 hold the size and 4 to 5 the zlib header, so byte 10 lies in the compressed
    // data. The size and header still look right, and the damage shows only while inflating.
    QByteArray corrupt = qCompress(QByteArray(1000, 'a'));
    corrupt[10] = char(corrupt[10] ^ 0x55);
    QTest::newRow("corrupt content") << good + record(QStringLiteral("c.txt"), corrupt);
    QByteArray wrongSize = qCompress(QByteArray("four"));
    // The stream still inflates to the four bytes of "four", but the size in front now says 5.
    qToBigEndian<quint32>(5, wrongSize.data());
    QTest::newRow("wrong stated size") << good + record(QStringLiteral("c.txt"), wrongSize);
    QTest::newRow("null content") << good + record(QStringLiteral("c.txt"), QByteArray());
    // Two bytes cannot even hold the four-byte size.
    QTest::newRow("short content") << good + record(QStringLiteral("c.txt"), QByteArray("ab"));
    // The "zz" is inside the record's content, after a stream that is complete in itself.
    // Inflating it gives no error, so the leftover bytes have to be noticed separately.
    QTest::newRow("bytes after the stream") << good + record(QStringLiteral("c.txt"), qCompress(QByteArray("x")) + "zz");
    // A QString is stored as a byte count followed by UTF-16 units of two bytes. Three bytes make
    // one and a half units, so this path cannot be read.
    QByteArray odd;
    QDataStream s(&odd, QIODevice::WriteOnly);
    s << quint32(3) << quint8('a') << quint8(0) << quint8('b');
    QTest::newRow("odd path bytes") << good + odd;
    // The length claims 2147483647 bytes, but four follow.
    QTest::newRow("huge path length") << good + QByteArray::fromHex("7fffffff") + "abcd";
}

// The destination is one level down, in "in/dest", so that a record for "../outside.txt" would
// land in "in", where the test can look for it.
void TestPackage::refused()
{
    QFETCH(QByteArray, package);
    TestSupport::TempFolder work;
    QVERIFY(work.writeFile(QStringLiteral("p.bin"), package));
    const QString dest = work.filePath(QStringLiteral("in/dest"));
    FolderCompressor c;
    QVERIFY(!c.decompressFolder(work.filePath(QStringLiteral("p.bin")), dest));
    QVERIFY(!c.errorString().isEmpty());
    // Nothing outside the destination, and no link inside it.
    QCOMPARE(tree(work.filePath(QStringLiteral("in"))).filter(QStringLiteral("dest/")).filter(QStringLiteral("@")),
             QStringList());
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("in/outside.txt"))));
    // This is the target of the absolute path row. The file must not be there before the test
    // starts.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/outside.txt")));
    // Searching the names also finds a file literally called "..\outside.txt", since a backslash
    // is an ordinary character in a Unix file name.
    QCOMPARE(tree(work.filePath(QStringLiteral("in"))).filter(QStringLiteral("outside")), QStringList());
}

// A cut package may be refused or accepted, but a file that comes out of an accepted one must have
// its full original content.
void TestPackage::truncatedAnywhere()
{
    // Measured on a literal unpacker: a cut package "succeeds" with empty files.
    const QByteArray whole = packageBytes(updateFiles(QStringLiteral("7.0.0")));
    TestSupport::TempFolder work;
    // Takes about 97 cuts spread over the package: with 9700 bytes the step is 100, giving 1, 101,
    // 201 and so on. The qMax() keeps the step from becoming 0, and so the loop from running
    // forever, when the package is shorter than 97 bytes.
    for (int cut = 1; cut < whole.size(); cut += qMax(1, whole.size() / 97)) {
        QBuffer buf;
        buf.setData(whole.left(cut));
        QVERIFY(buf.open(QIODevice::ReadOnly));
        // Each cut has a folder of its own, so files from an earlier cut cannot be taken for its
        // result.
        const QString dest = work.filePath(QStringLiteral("d%1").arg(cut));
        QDir().mkpath(dest);
        FolderCompressor c;
        // A cut exactly between two records is a shorter, whole package.
        const bool ok = c.decompressDevice(&buf, dest);
        if (ok) {
            for (const QString &f : tree(dest)) {
                const QString p = dest + QLatin1Char('/') + f;
                if (QFileInfo(p).isFile())
                    QVERIFY2(TestSupport::readFile(p) == updateFiles(QStringLiteral("7.0.0")).value(f), qPrintable(f));
            }
        }
    }
}

// The first record makes "a" a file, so the second cannot use it as the folder for "b", and the
// whole package is refused.
void TestPackage::fileUsedAsFolder()
{
    TestSupport::TempFolder work;
    QVERIFY(work.writeFile(QStringLiteral("p.bin"), record(QStringLiteral("a"), qCompress(QByteArray("x")))
                                                       + record(QStringLiteral("a/b"), qCompress(QByteArray("y")))));
    FolderCompressor c;
    QVERIFY(!c.decompressFolder(work.filePath(QStringLiteral("p.bin")), work.filePath(QStringLiteral("d"))));
    // A later record of the same path replaces the earlier content.
    QVERIFY(work.writeFile(QStringLiteral("q.bin"), record(QStringLiteral("a"), qCompress(QByteArray("long content")))
                                                       + record(QStringLiteral("a"), qCompress(QByteArray("x")))));
    // The same object unpacks again after its failure, into the same destination.
    QVERIFY(c.decompressFolder(work.filePath(QStringLiteral("q.bin")), work.filePath(QStringLiteral("d"))));
    // Writing over the old file without shortening it would leave "xong content".
    QCOMPARE(TestSupport::readFile(work.filePath(QStringLiteral("d/a"))), QByteArray("x"));
}

// Each row is judged against the installed version 6.2.9, which manifest() passes in. Update mode
// wants a newer version, the kind "update" and the updater in the folder. Drive mode takes a
// set-up package of the same version and needs no updater.
void TestPackage::manifest_data()
{
    QTest::addColumn<QByteArray>("manifestText");
    QTest::addColumn<bool>("withUpdater");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fits");
    const QString here = PackageManifest::currentPlatform();
    const int U = PackageManifest::UpdateMode, D = PackageManifest::DriveMode;
    QTest::newRow("newer update") << PackageFixture::manifest(QStringLiteral("6.3.0"), QStringLiteral("update")) << true << U << true;
    // The parts are compared as numbers: 10 is more than 9, although "6.2.10" sorts before "6.2.9"
    // as text.
    QTest::newRow("newer by a part") << PackageFixture::manifest(QStringLiteral("6.2.10"), QStringLiteral("update")) << true << U << true;
    QTest::newRow("same version update") << PackageFixture::manifest(QStringLiteral("6.2.9"), QStringLiteral("update")) << true << U << false;
    QTest::newRow("older update") << PackageFixture::manifest(QStringLiteral("6.2.8"), QStringLiteral("update")) << true << U << false;
    // Version, kind and updater all fit, so the platform alone decides. The row relies on the test
    // running on a platform other than the one it names.
    QTest::newRow("wrong platform") << PackageFixture::manifest(QStringLiteral("7.0"), QStringLiteral("update"), QStringLiteral("windows-x86_64")) << true << U << false;
    QTest::newRow("set-up in update mode") << PackageFixture::manifest(QStringLiteral("7.0"), QStringLiteral("set-up")) << true << U << false;
    QTest::newRow("update without updater") << PackageFixture::manifest(QStringLiteral("7.0"), QStringLiteral("update")) << false << U << false;
    QTest::newRow("set-up same version") << PackageFixture::manifest(QStringLiteral("6.2.9"), QStringLiteral("set-up")) << false << D << true;
    QTest::newRow("set-up older") << PackageFixture::manifest(QStringLiteral("6.2.1"), QStringLiteral("set-up")) << false << D << false;
    // The version would suit drive mode, so it is the kind that gets this one refused.
    QTest::newRow("update in drive mode") << PackageFixture::manifest(QStringLiteral("6.2.9"), QStringLiteral("update")) << true << D << false;
    QTest::newRow("version with letters") << QByteArray("version=6.3b\nplatform=" + here.toUtf8() + "\nkind=update\n")
                                          << true << U << false;
    QTest::newRow("unknown key") << PackageFixture::manifest(QStringLiteral("7.0"), QStringLiteral("update")) + "extra=1\n" << true << U << false;
    // The second line repeats the same value, and is refused all the same.
    QTest::newRow("key twice") << PackageFixture::manifest(QStringLiteral("7.0"), QStringLiteral("update")) + "kind=update\n" << true << U << false;
    QTest::newRow("no kind") << QByteArray("version=7.0\nplatform=" + here.toUtf8() + "\n") << true << U << false;
    // Comment lines, empty lines and spaces around a key or value are allowed.
    QTest::newRow("comments and blanks")
        << QByteArray("# made by the release\n\n version = 7.0 \nplatform=" + here.toUtf8() + "\nkind=update\n") << true
        << U << true;
}

// checkFolder() returns an empty text when the folder fits and the reason when it does not. Only
// the emptiness is compared; the reason is printed if the row fails.
void TestPackage::manifest()
{
    QFETCH(QByteArray, manifestText);
    QFETCH(bool, withUpdater);
    QFETCH(int, mode);
    QFETCH(bool, fits);
    TestSupport::TempFolder dir;
    QVERIFY(dir.writeFile(QStringLiteral("manifest.ini"), manifestText));
    // The program file is there in every row, so its absence cannot be what causes a refusal.
    QVERIFY(dir.writeFile(QStringLiteral("hollowkey"), "p"));
    if (withUpdater)
        QVERIFY(dir.writeFile(QStringLiteral("vyrquillboxliteupgrade.exe"), "u"));
    const QString why = PackageManifest::checkFolder(dir.path(), PackageManifest::Mode(mode), QStringLiteral("6.2.9"));
    QVERIFY2(why.isEmpty() == fits, qPrintable(why));
}

void TestPackage::packerSignsWholePackage()
{
    Keys keys;
    QVERIFY(keys.make());
    TestSupport::TempFolder src, work;
    QVERIFY(src.writeFile(QStringLiteral("hollowkey"), "program"));
    QVERIFY(src.writeFile(QStringLiteral("vyrquillboxliteupgrade.exe"), "updater"));
    // This text is no valid manifest. The checkFolder() call below can succeed only if the packer
    // puts its own in place, made from --kind and --version.
    QVERIFY(src.writeFile(QStringLiteral("manifest.ini"), "replaced by the tool"));
    QVERIFY(work.writeFile(QStringLiteral("key.pem"), keys.privatePem));
    const QString pkg = work.filePath(QStringLiteral("p.bin"));
    QProcess p;
    p.start(QStringLiteral(VYR_PACKER),
            {QStringLiteral("--kind"), QStringLiteral("update"), QStringLiteral("--version"), QStringLiteral("6.4.0"),
             QStringLiteral("--key"), work.filePath(QStringLiteral("key.pem")), src.path(), pkg});
    // Also false when the program could not be started, so a wrong VYR_PACKER path fails here.
    QVERIFY(p.waitForFinished(30000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    // The key pair is made for this test, so its public half must be set as trusted before the
    // first verification.
    WindowsUtils::setTrustedPublicKey(keys.publicPem);
    QCOMPARE(WindowsUtils::VerifyEmbeddedSignature(pkg), int(WindowsUtils::TrustVerified));
    FolderCompressor c;
    QVERIFY(c.decompressFolder(pkg, work.filePath(QStringLiteral("out"))));
    // 6.4.0 is newer than 6.2.9, and the updater file written above is there, as update mode
    // demands.
    QCOMPARE(PackageManifest::checkFolder(work.filePath(QStringLiteral("out")), PackageManifest::UpdateMode,
                                          QStringLiteral("6.2.9")),
             QString());
    // One changed byte anywhere breaks the signature.
    QByteArray bytes = TestSupport::readFile(pkg);
    // Flipping the lowest bit changes the byte whatever its value was.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    QVERIFY(TestSupport::writeFile(pkg, bytes));
    QVERIFY(WindowsUtils::VerifyEmbeddedSignature(pkg) != WindowsUtils::TrustVerified);
    WindowsUtils::setTrustedPublicKey(QByteArray());
}

// No window is needed, so a core application is enough. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"

/*
 * Checks pure decision functions by comparing their results with tables of expected values, and
 * checks the per-instance folder class by running it on a real disk. Qt Test calls each slot
 * ending in _data first, then runs the slot of the same name once per row, where QFETCH reads the
 * columns by name. The folder tests build their own temporary root and prepare files, locks or a
 * link there before calling create(), because create() is the step that reacts to what it finds.
 * No state passes from one test to another.
 */
#include "randomname.h"
#include "instancetempfolder.h"
#include "languagetable.h"
#include "startupoptions.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>

// The start-up's rules without a window: switches, where the program's
// files live, the language table and the folders of decrypted copies.
class TestStartupRules : public QObject
{
    Q_OBJECT

private slots:
    // The pairing goes by name alone: renaming one slot without its _data partner leaves its
    // QFETCH calls with no columns to read.
    void switches_data();
    void switches();
    void programDrive_data();
    void programDrive();
    void portableRoot_data();
    void portableRoot();
    void localeLanguages_data();
    void localeLanguages();
    void languageTable();
    void copiesFolderPerInstance();
    void staleInstancesWiped();
    void copiesFolderBesidePlantedRoot();
};

void TestStartupRules::switches_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("lang");
    QTest::newRow("none") << QStringList{"prog"} << false << false << QString();
    QTest::newRow("-D capital") << QStringList{"prog", "-D"} << true << false << QString();
    // The debug switch is accepted in either case and also when doubled, unlike -lang, whose
    // spelling must match exactly.
    QTest::newRow("-dd") << QStringList{"prog", "-dd"} << true << false << QString();
    QTest::newRow("-R capital") << QStringList{"prog", "-R"} << false << true << QString();
    QTest::newRow("-lang code") << QStringList{"prog", "-lang", "ar_AR"} << false << false << "ar_AR";
    // With no argument after it, -lang leaves the language empty and unforced, and parsing must
    // not read past the end of the list.
    QTest::newRow("-lang last") << QStringList{"prog", "-lang"} << false << false << QString();
    // Argument 0 is the program's own name, so a switch there does not count, even with a valid
    // code after it.
    QTest::newRow("-lang as argument 0") << QStringList{"-lang", "de_DE"} << false << false << QString();
    QTest::newRow("-LANG capital") << QStringList{"prog", "-LANG", "de_DE"} << false << false << QString();
    QTest::newRow("all") << QStringList{"prog", "-r", "-d", "-lang", "nl_NL"} << true << true << "nl_NL";
}

void TestStartupRules::switches()
{
    QFETCH(QStringList, args);
    QFETCH(bool, debug);
    QFETCH(bool, remove);
    QFETCH(QString, lang);
    const StartupOptions o = StartupOptions::parse(args);
    QCOMPARE(o.debugLog, debug);
    QCOMPARE(o.removeSettings, remove);
    // A forced language and a non-empty code go together: "ar_AR" gives true, an empty string
    // gives false.
    QCOMPARE(o.languageForced, !lang.isEmpty());
    QCOMPARE(o.language, lang);
}

void TestStartupRules::programDrive_data()
{
    QTest::addColumn<QString>("driveRoot");
    QTest::addColumn<QString>("dataLocation");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("onStick");
    QTest::newRow("stick") << "/media/user/STICK/" << "/home/u/.local/share/x" << "/media/user/STICK/" << true;
    // The mount point ends in exactly one slash, whether or not the input had one, so callers can
    // append a file name directly.
    QTest::newRow("stick without slash") << "/media/user/STICK" << "/d" << "/media/user/STICK/" << true;
    QTest::newRow("installed") << QString() << "/home/u/.local/share/Orvelle/app" << "/home/u/.local/share/Orvelle/app/"
                               << false;
    // A drive root of "/" is rejected and the data location is used instead, giving
    // "/home/u/data/" with onStick false.
    QTest::newRow("never the file-system root") << "/" << "/home/u/data" << "/home/u/data/" << false;
    // A relative data location gives an empty mount point, not a path that would depend on the
    // working directory.
    QTest::newRow("never relative") << QString() << "data" << QString() << false;
    QTest::newRow("nothing") << QString() << QString() << QString() << false;
}

void TestStartupRules::programDrive()
{
    QFETCH(QString, driveRoot);
    QFETCH(QString, dataLocation);
    QFETCH(QString, mountPoint);
    QFETCH(bool, onStick);
    const ProgramDrive::Location l = ProgramDrive::resolve(driveRoot, dataLocation);
    QCOMPARE(l.mountPoint, mountPoint);
    QCOMPARE(l.onStick, onStick);
    // The second argument wins when it is set; when empty, the executable's own path is returned
    // unchanged.
    QCOMPARE(ProgramDrive::programPath("/opt/x/vyrquillbox", QString()), QStringLiteral("/opt/x/vyrquillbox"));
    QCOMPARE(ProgramDrive::programPath("/tmp/.mount/vyrquillbox", "/media/S/Quillbox.AppImage"),
             QStringLiteral("/media/S/Quillbox.AppImage"));
}

void TestStartupRules::portableRoot_data()
{
    // "~" is a temporary folder, no mount point; /proc is one on every Linux.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("root");
    // Two conditions must hold together: the program's folder has the expected name, and that
    // folder's parent is a mount point. The following rows break one condition at a time. Nothing
    // is created at these paths, so the answer cannot depend on the program file existing.
    QTest::newRow("program's folder at a volume's root") << "/proc/VYRQuillbox_vuzi.app/vyrquillbox" << "/proc/";
    QTest::newRow("program's folder in a plain folder") << "~/VYRQuillbox_vuzi.app/vyrquillbox" << QString();
    QTest::newRow("another folder at a volume's root") << "/proc/bin/vyrquillbox" << QString();
    QTest::newRow("program at the root itself") << "/proc/vyrquillbox" << QString();
    QTest::newRow("never the file-system root") << "/VYRQuillbox_vuzi.app/vyrquillbox" << QString();
}

void TestStartupRules::portableRoot()
{
    QFETCH(QString, program);
    QFETCH(QString, root);
    TestSupport::TempFolder tmp;
    program.replace(QLatin1Char('~'), tmp.path());
    QCOMPARE(ProgramDrive::portableRoot(program), root);
}

void TestStartupRules::localeLanguages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("de_DE") << "de_DE" << "de_DE";
    QTest::newRow("pt_BR") << "pt_BR" << "pt_PT";
    QTest::newRow("zh_SG") << "zh_SG" << "zh_CN";
    QTest::newRow("zh_HK") << "zh_HK" << "zh_TW";
    QTest::newRow("zh_MO") << "zh_MO" << "zh_TW";
    // A shared language is not enough to match: de_AT gives en_US although de_DE is in the table.
    // Only particular regions are redirected, such as pt_BR to pt_PT.
    QTest::newRow("de_AT not in the table") << "de_AT" << "en_US";
    QTest::newRow("ko_KR not in the table") << "ko_KR" << "en_US";
    QTest::newRow("ar_EG") << "ar_EG" << "en_US";
    QTest::newRow("C") << "C" << "en_US";
}

void TestStartupRules::localeLanguages()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(LanguageTable::codeForLocale(locale), code);
}

void TestStartupRules::languageTable()
{
    QCOMPARE(LanguageTable::names().size(), 9);
    QCOMPARE(LanguageTable::codes().size(), 9);
    QCOMPARE(LanguageTable::codes().indexOf("en_US"), 1);
    const QStringList files = LanguageTable::translatedCodes();
    // There are more translations than the 9 listed codes, so some translated codes are not in
    // codes(). en_US is listed but has no translation file.
    QCOMPARE(files.size(), 13);
    QVERIFY(!files.contains("en_US"));
    QVERIFY(files.contains("tk_TK"));
    QCOMPARE(LanguageTable::resourcePath("ar_AR"), QStringLiteral(":/res/hollow-key_ar_AR.qm"));
    QVERIFY(LanguageTable::isRightToLeft("ar_AR"));
    QVERIFY(!LanguageTable::isRightToLeft("de_DE"));
}

void TestStartupRules::copiesFolderPerInstance()
{
    TestSupport::TempFolder tmp;
    const QString root = tmp.path() + "/VYR Quillbox lite";
    // All instances here live in one process and share its id, so the id alone cannot keep their
    // folders apart. They are declared after tmp and therefore destroyed before the temporary
    // folder is.
    InstanceTempFolder a(root);
    InstanceTempFolder b(root);
    QVERIFY(a.create());
    QVERIFY(b.create());
    QVERIFY(a.path() != b.path());
    QVERIFY(TestSupport::writeFile(a.path() + "/{v}/doc.txt", "x"));
    QVERIFY(TestSupport::writeFile(b.path() + "/{v}/other.txt", "y"));
    // a new instance leaves the running ones alone
    InstanceTempFolder c(root);
    QVERIFY(c.create());
    QVERIFY(QFile::exists(a.path() + "/{v}/doc.txt"));
    QVERIFY(QFile::exists(b.path() + "/{v}/other.txt"));
    QVERIFY(TestSupport::writeFile(a.path() + "/.doc.txt.swp", "side file"));
    QVERIFY(a.wipe());
    QVERIFY(QDir(a.path()).isEmpty());
    QVERIFY(QFile::exists(b.path() + "/{v}/other.txt"));
    // Masking leaves just the read bits of group and others; the result must be empty, so the root
    // is readable by neither.
    QCOMPARE(QFileInfo(root).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // The path is saved first because the check after release() still needs it. Releasing one
    // instance removes its own folder but keeps the root, which b and c are still using.
    const QString aPath = a.path();
    a.release();
    QVERIFY(!QFileInfo::exists(aPath));
    QVERIFY(QFileInfo(root).isDir());
}

void TestStartupRules::staleInstancesWiped()
{
    TestSupport::TempFolder tmp;
    const QString root = tmp.path() + "/VYR Quillbox lite";
    // an ended instance: its folder and a lock file of a process that is gone
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForFinished());
    // QProcess reports id 0 when no process is running, so the fallback number then names the
    // folder, giving "999999-old".
    const QString dead = root + "/" + QString::number(gone.processId() ? gone.processId() : 999999) + "-old";
    QVERIFY(TestSupport::writeFile(dead + "/{v}/secret.txt", "left over"));
    // The lock sits beside the folder, not inside it, and carries the same name plus ".lock". Its
    // lines hold a process id, a program name and this machine's host name, the layout QLockFile
    // writes; the host name matters because a process id means something only on its own machine.
    QVERIFY(TestSupport::writeFile(dead + ".lock", QByteArray::number(999999) + "\nvyrquillbox\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    // a folder without any lock
    QVERIFY(TestSupport::writeFile(root + "/orphan/x.txt", "left over"));
    InstanceTempFolder now(root);
    QVERIFY(now.create());
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(!QFileInfo::exists(root + "/orphan"));
    QVERIFY(QFileInfo(now.path()).isDir());
}

void TestStartupRules::copiesFolderBesidePlantedRoot()
{
    TestSupport::TempFolder tmp;
    const QString root = tmp.path() + "/VYR Quillbox lite";
    QVERIFY(QDir().mkpath(tmp.path() + "/elsewhere"));
    // The expected root path is already taken by a symbolic link to another folder. create() must
    // still succeed, but under a different root, leaving the link in place and its target empty.
    QVERIFY(QFile::link(tmp.path() + "/elsewhere", root));
    InstanceTempFolder copies(root);
    QVERIFY(copies.create());
    QVERIFY(copies.root() != root);
    // root() is read after create(), which may replace the path given to the constructor. The
    // replacement is that path, a dash and 6 random characters, so it stays in the same parent
    // folder.
    QVERIFY2(RandomName::matches(copies.root(), root + "-", 6, RandomName::Portable), qPrintable(copies.root()));
    // this process's own folder: its id, then 12 random digits
    const QString own = copies.root() + "/" + QString::number(QCoreApplication::applicationPid()) + "-";
    QVERIFY2(RandomName::matches(copies.path(), own, 12, RandomName::Hex), qPrintable(copies.path()));
    QVERIFY(QFileInfo(copies.path()).isDir());
    QVERIFY(QDir(tmp.path() + "/elsewhere").isEmpty());
    QVERIFY(QFileInfo(root).isSymLink());
    // the next instance shares the replacement, so it wipes what this one leaves
    InstanceTempFolder next(root);
    QVERIFY(next.create());
    QCOMPARE(next.root(), copies.root());
}

QTEST_MAIN(TestStartupRules)
#include "tst_startuprules.moc"

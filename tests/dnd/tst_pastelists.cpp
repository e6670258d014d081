// Pasting a file manager's list of files into a vault: what each kind of
// entry gives (stored, or left out with a message), every box answered,
// nothing lost on the PC; and the missing-file box run by its real exec().

#include "pastetarget.h"
#include "itemtransfer.h"
#include "testsupport.h"
#include "vyrexportdata.h"
#include "vyrfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

// Puts file lists on the clipboard in the two formats file managers use and checks what a paste
// makes of them, in three ways: parsing alone, a paste through the window with scripted answers,
// and a paste or extraction whose boxes run their own exec(). QtTest calls a test's _data function
// before init(), so the rows can't know the temporary paths; they write $PC, $VAULT and $SETTINGS,
// which clipboardData() fills in later. init() builds a window, an open vault and the PC tree for
// each run except those of parseLists, and cleanup() undoes it. The stored items are then looked
// up below V/F and compared with the PC files.
class TestPasteLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void parseLists_data();
    void parseLists();
    void pasteList_data();
    void pasteList();
    void tenThousandEntries();
    void tenThousandMostlyMissing();
    void goneDuringThePaste_data();
    void goneDuringThePaste();
    void missingBoxRealExec_data();
    void missingBoxRealExec();
    // Shares the rows, so both real-exec tests run once each for Escape, the close button and
    // Return.
    void extractMissingBoxRealExec_data() { missingBoxRealExec_data(); }
    void extractMissingBoxRealExec();

private:
    void makePc();
    QMimeData *clipboardData(const QString &format, const QStringList &entries, const QString &sep) const;
    QHash<QString, QByteArray> pcFiles() const;
    // Looks in the process-wide file system object, so it needs the vault that init() opened; the
    // tests take null to mean that no such item exists.
    VYRItem *at(const QString &path) const { return VYRFileSystem::instance()->getItemByPath(path); }

    std::unique_ptr<BrowseWindow> f;
    QString pc;
    // Empty until init() first builds a window; cleanup() reads that as "the working directory was
    // not changed".
    QString oldCwd;
};

void TestPasteLists::init()
{
    // parseLists works on a QMimeData of its own, so its rows leave f null and pc empty.
    if (QTest::currentTestFunction() == QLatin1String("parseLists"))
        return; // no window
    f.reset(new BrowseWindow);
    QVERIFY(PasteTarget::open(*f));
    makePc();
    // Must be read before the setCurrent() below, or cleanup() would have nothing to go back to.
    oldCwd = QDir::currentPath();
    // A relative entry would be found here.
    QVERIFY(QDir::setCurrent(pc + "/cwd"));
}

// Runs after each row, also when init() failed halfway, so it has to cope with an unset oldCwd and
// a null f.
void TestPasteLists::cleanup()
{
    // The working directory lies inside the tree made through f, so it is put back before f goes.
    if (!oldCwd.isEmpty())
        QDir::setCurrent(oldCwd);
    // The clipboard belongs to the application and outlives the window; without this the next test
    // would start with the last list still on offer.
    QApplication::clipboard()->clear();
    f.reset();
}

// pc: a.txt, b.txt, "My File%.txt", été.txt, dir/ (one.txt, .hidden, .dot dir/.inner, sub/two.txt),
// cwd/r2.txt, fifo, loop -> loop, looped/ (f.txt, self -> looped)
void TestPasteLists::makePc()
{
    pc = f->makeTree("pc", {"a.txt", "b.txt", "My File%.txt", QString::fromUtf8("été.txt"), "dir/one.txt",
                            "dir/.hidden", "dir/.dot dir/.inner", "dir/sub/two.txt", "cwd/r2.txt", "looped/f.txt"});
    QVERIFY(!pc.isEmpty());
    // Opening a FIFO for reading normally blocks until a writer comes, so a paste that simply
    // opened this entry would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pc + "/fifo").constData(), 0600), 0);
    // A symbolic link may be made before its target exists, which is what lets this one name
    // itself; resolving it can never end at a file.
    QVERIFY(QFile::link(pc + "/loop", pc + "/loop"));
    // Points back at its own parent folder: a walk that followed links would go on through
    // looped/self/self and so on.
    QVERIFY(QFile::link(pc + "/looped", pc + "/looped/self"));
}

// The regular files below pc with their bytes.
QHash<QString, QByteArray> TestPasteLists::pcFiles() const
{
    // Keys are paths relative to pc, such as "dir/one.txt", the same spelling as in the stored and
    // moved columns, so a row's names can be looked up here directly.
    QHash<QString, QByteArray> files;
    // Hidden is needed both to list dir/.hidden and to enter "dir/.dot dir". FollowSymlinks is
    // left out, so the walk does not go through looped/self.
    QDirIterator it(pc, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            files.insert(it.filePath().mid(pc.size() + 1), TestSupport::readFile(it.filePath()));
    }
    return files;
}

// Turns a row's entries into clipboard data. The placeholders are replaced as plain text, so
// escapes such as %20 have to be written out in the entry itself.
QMimeData *TestPasteLists::clipboardData(const QString &format, const QStringList &entries, const QString &sep) const
{
    QStringList lines;
    for (QString e : entries) {
        e.replace("$PC", pc);
        e.replace("$VAULT", f->dir.path() + "/V");
        e.replace("$SETTINGS", f->window->settingsPath);
        lines << e;
    }
    // Has no parent and is not freed here: QClipboard::setMimeData() takes ownership of it.
    auto *data = new QMimeData;
    const QByteArray list = lines.join(sep).toUtf8();
    // A URI list ends with a separator. The GNOME form starts with the action line and has no
    // separator at its end, for example "cut", LF, first URL, LF, second URL. Only "gnome-cut"
    // gives a cut; other GNOME names give a copy.
    if (format == "uri")
        data->setData(ItemTransfer::UriListFormat, list + sep.toUtf8());
    else
        data->setData(ItemTransfer::GnomeCopiedFiles, (format == "gnome-cut" ? "cut" : "copy") + sep.toUtf8() + list);
    return data;
}


// The paths column holds decoded local paths; foreign holds the refused entries exactly as they
// were written, escapes included, since that is the text the user is shown.
void TestPasteLists::parseLists_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("foreign");

    QTest::newRow("CRLF") << "uri" << QByteArray("file:///a/x.txt\r\nfile:///a/y.txt\r\n")
                          << QStringList{"/a/x.txt", "/a/y.txt"} << QStringList();
    QTest::newRow("LF, no last newline") << "uri" << QByteArray("file:///a/x.txt\nfile:///a/y.txt")
                                         << QStringList{"/a/x.txt", "/a/y.txt"} << QStringList();
    QTest::newRow("comments and empty lines")
        << "uri" << QByteArray("# made by hand\r\n\r\nfile:///a/x.txt\r\n  \r\n#file:///etc/passwd\r\n")
        << QStringList{"/a/x.txt"} << QStringList();
    // The length is given because the bytes hold a NUL, where the constructor would otherwise
    // stop: 15 for the URL, 2 for CR LF and 1 for the NUL make 18.
    QTest::newRow("a trailing NUL") << "uri" << QByteArray("file:///a/x.txt\r\n\0", 18) << QStringList{"/a/x.txt"}
                                    << QStringList();
    // %25 becomes a plain percent sign, and the two bytes %C3%A9 together become one é, so
    // decoding has to be done as UTF-8.
    QTest::newRow("%-escapes") << "uri" << QByteArray("file:///a/My%20File%25.txt\nfile:///a/%C3%A9t%C3%A9\n")
                               << QStringList{"/a/My File%.txt", QString::fromUtf8("/a/été")} << QStringList();
    // A relative entry has no folder to be relative to. It must be refused, not resolved against
    // whatever the working directory happens to be.
    QTest::newRow("relative") << "uri" << QByteArray("file:r2.txt\nfile:./r2.txt\nfile:../x\nfile:\n")
                              << QStringList() << QStringList{"file:r2.txt", "file:./r2.txt", "file:../x", "file:"};
    // An empty host and "localhost" both mean this machine; any other host makes the entry foreign
    // although its scheme is file.
    QTest::newRow("another host") << "uri"
                                  << QByteArray("file://server/share/z.txt\nfile://localhost/a/x.txt\n")
                                  << QStringList{"/a/x.txt"} << QStringList{"file://server/share/z.txt"};
    // Decoded, %00 would end the path early in C file calls and so name /a/x instead; the entry is
    // refused with its escape left as it was.
    QTest::newRow("a NUL in the path") << "uri" << QByteArray("file:///a/x%00y\n") << QStringList()
                                       << QStringList{"file:///a/x%00y"};
    // The bare path is absolute and still refused: without a scheme it is not a file URL.
    QTest::newRow("other schemes and a bare path")
        << "uri" << QByteArray("http://example.com/x\nsmb://server/share/y\n/a/x.txt\n") << QStringList()
        << QStringList{"http://example.com/x", "smb://server/share/y", "/a/x.txt"};
    QTest::newRow("gnome copy") << "gnome" << QByteArray("copy\nfile:///a/x.txt\nfile:///a/y.txt")
                                << QStringList{"/a/x.txt", "/a/y.txt"} << QStringList();
    QTest::newRow("gnome cut, CRLF") << "gnome" << QByteArray("cut\r\nfile:///a/x.txt\r\n")
                                     << QStringList{"/a/x.txt"} << QStringList();
    // The first line is dropped only when it is an action word, so a list that starts with a URL
    // keeps that URL.
    QTest::newRow("gnome without an action line") << "gnome" << QByteArray("file:///a/x.txt\n")
                                                  << QStringList{"/a/x.txt"} << QStringList();
    // Both lists come out empty, yet parseLists() still expects offersFiles() to be true.
    QTest::newRow("gnome action line only") << "gnome" << QByteArray("copy") << QStringList() << QStringList();
    QTest::newRow("gnome relative") << "gnome" << QByteArray("copy\nfile:r2.txt") << QStringList()
                                    << QStringList{"file:r2.txt"};
}

void TestPasteLists::parseLists()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, foreign);
    QMimeData data;
    data.setData(format == "uri" ? ItemTransfer::UriListFormat : ItemTransfer::GnomeCopiedFiles, bytes);
    // Must hold for each row, also those without one usable entry: the offer is judged by the
    // format present, not by what the entries turn out to be.
    QVERIFY(ItemTransfer::offersFiles(&data));
    const ItemTransfer::Sources s = ItemTransfer::localSources(ItemTransfer::fileUrls(&data));
    // Comparing whole lists also checks that the entries keep their order.
    QCOMPARE(s.paths, paths);
    QCOMPARE(s.foreign, foreign);
}

void TestPasteLists::pasteList_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QStringList>("entries");
    // Button texts in order; "" closes the box, "accept" accepts a question.
    QTest::addColumn<QStringList>("answers");
    // A part of each box's text, in order; no other box may come.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("stored"); // below V/F
    QTest::addColumn<QStringList>("moved");  // PC files a cut removes

    const QString crlf = "\r\n";
    const QString lf = "\n";
    const QStringList none;
    // The files that a paste of a.txt and dir should give. The cut row uses the list twice, as
    // what is stored and as what leaves the PC.
    const QStringList dirAndA{"a.txt", "dir/one.txt", "dir/.hidden", "dir/.dot dir/.inner", "dir/sub/two.txt"};
    // Missing when the paste begins: named in one message, the rest stored.
    QTest::newRow("missing, box closed")
        << "uri" << crlf
        << QStringList{"file://$PC/a.txt", "file://$PC/gone.txt", "file://$PC/b.txt", "file://$PC/gone2.txt"}
        << QStringList{""} << QStringList{"These files do not exist and were left out:\n"}
        << QStringList{"a.txt", "b.txt"} << none;
    QTest::newRow("all missing") << "uri" << crlf << QStringList{"file://$PC/gone.txt", "file://$PC/gone2.txt"}
                                 << QStringList{"OK"} << QStringList{"/gone.txt\n"} << none << none;
    // Both relative entries would lead to cwd/r2.txt from the working directory set in init(), so
    // a paste that resolved them would store a file and fail the count.
    QTest::newRow("relative") << "uri" << crlf
                              << QStringList{"file:r2.txt", "file:../cwd/r2.txt", "file://$PC/a.txt"}
                              << QStringList{"OK"} << QStringList{"file:r2.txt\nfile:../cwd/r2.txt"}
                              << QStringList{"a.txt"} << none;
    // The slash at the end must not cost the folder its name: its files are expected below
    // V/F/dir, hidden ones included, with b.txt beside it.
    QTest::newRow("directories") << "uri" << lf << QStringList{"file://$PC/dir/", "file://$PC/b.txt"} << none
                                 << none
                                 << QStringList{"dir/one.txt", "dir/.hidden", "dir/.dot dir/.inner",
                                                "dir/sub/two.txt", "b.txt"}
                                 << none;
    QTest::newRow("non-file URLs") << "uri" << crlf
                                   << QStringList{"http://example.com/x.txt", "smb://server/share/y.doc",
                                                  "sftp://host/etc/passwd", "file://server/share/z.txt",
                                                  "file://$PC/a.txt"}
                                   << QStringList{"OK"}
                                   << QStringList{"http://example.com/x.txt\nsmb://server/share/y.doc\n"
                                                  "sftp://host/etc/passwd\nfile://server/share/z.txt"}
                                   << QStringList{"a.txt"} << none;
    QTest::newRow("LF") << "uri" << lf << QStringList{"file://$PC/a.txt", "file://$PC/b.txt"} << none << none
                        << QStringList{"a.txt", "b.txt"} << none;
    QTest::newRow("comments") << "uri" << crlf
                              << QStringList{"# a list made by hand", "", "file://$PC/a.txt", "#file://$PC/b.txt"}
                              << none << none << QStringList{"a.txt"} << none;
    QTest::newRow("%-escapes") << "uri" << crlf
                               << QStringList{"file://$PC/My%20File%25.txt", "file://$PC/%C3%A9t%C3%A9.txt"}
                               << none << none << QStringList{"My File%.txt", QString::fromUtf8("été.txt")} << none;
    // One forbidden entry stops the whole paste: a.txt comes first in the list and is still not
    // stored.
    QTest::newRow("the vault's folder") << "uri" << crlf << QStringList{"file://$PC/a.txt", "file://$VAULT"}
                                        << QStringList{"OK"} << QStringList{"is or holds a vault"} << none << none;
    QTest::newRow("a file of the vault") << "uri" << crlf << QStringList{"file://$VAULT/index.dat"}
                                         << QStringList{"OK"} << QStringList{"is or holds a vault"} << none << none;
    QTest::newRow("the settings folder") << "uri" << crlf << QStringList{"file://$SETTINGS/", "file://$PC/a.txt"}
                                         << QStringList{"OK"} << QStringList{"is or holds a vault"} << none << none;
    // Unlike a missing file, an entry that exists but can't be read ends the paste with two boxes,
    // and a.txt is not stored either.
    QTest::newRow("a link to itself") << "uri" << crlf << QStringList{"file://$PC/loop", "file://$PC/a.txt"}
                                      << QStringList{"OK", "OK"}
                                      << QStringList{"Cannot open file for read", "not possible to encrypt"} << none
                                      << none;
    QTest::newRow("a folder with a link to itself")
        << "uri" << crlf << QStringList{"file://$PC/looped"} << QStringList{"OK", "OK"}
        << QStringList{"Cannot open file for read", "not possible to encrypt"} << none << none;
    QTest::newRow("a FIFO") << "uri" << crlf << QStringList{"file://$PC/fifo", "file://$PC/a.txt"}
                            << QStringList{"OK", "OK"}
                            << QStringList{"Cannot open file for read", "not possible to encrypt"} << none << none;
    QTest::newRow("GNOME copy only") << "gnome-copy" << lf << QStringList{"file://$PC/a.txt", "file://$PC/dir"}
                                     << none << none << dirAndA << none;
    // The cut line moves, as the drop effect does: stored, confirmed, deleted;
    // the question names what goes.
    const QString question = "Are you sure you want to delete the file?\n\n";
    // The question names the two entries as they were pasted, dir only once, while the moved
    // column lists the five files that go with them.
    QTest::newRow("GNOME cut only") << "gnome-cut" << lf << QStringList{"file://$PC/a.txt", "file://$PC/dir"}
                                    << QStringList{"accept"} << QStringList{question + "$PC/a.txt\n$PC/dir"}
                                    << dirAndA << dirAndA;
    // Fixes the order of the boxes: refused entries, missing files, then the delete question,
    // which names only b.txt because nothing else was stored.
    QTest::newRow("GNOME, CRLF, relative and missing")
        << "gnome-cut" << crlf << QStringList{"file:r2.txt", "file://$PC/gone.txt", "file://$PC/b.txt"}
        << QStringList{"OK", "", "accept"} << QStringList{"file:r2.txt", "were left out:\n", question + "$PC/b.txt"}
        << QStringList{"b.txt"} << QStringList{"b.txt"};
}

// Plays one row: note the PC files, fill the clipboard, queue the answers, trigger the paste, then
// check boxes, vault and PC. The answers have to be queued before the trigger, as the boxes come
// up while that call is running.
void TestPasteLists::pasteList()
{
    QFETCH(QString, format);
    QFETCH(QString, sep);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, moved);

    // Taken before the paste because a cut deletes its sources; their bytes are still needed
    // afterwards to compare with the stored files.
    const QHash<QString, QByteArray> before = pcFiles();
    QApplication::clipboard()->setMimeData(clipboardData(format, entries, sep));
    PasteTarget::select(*f);
    QVERIFY(f->window->updatePasteAction());
    // A dialog's text is its label's.
    QHash<int, QString> dialogTexts;
    for (const QString &a : answers) {
        if (a.isEmpty())
            f->presenter->reject();
        else if (a == "accept")
            f->presenter->accept([this, &dialogTexts](QDialog *d) {
                // The label is read while the dialog is up. The key is the dialog's place among
                // the boxes asked so far: in the row with three boxes the delete question is the
                // last, so its key is 3 - 1 = 2.
                if (auto *label = d->findChild<QLabel *>("label"))
                    dialogTexts.insert(f->presenter->asked.size() - 1, label->text());
            });
        else
            f->presenter->clickButton(a);
    }
    f->window->on_actionPasteItem_triggered();

    QStringList asked = f->askedTexts();
    for (auto it = dialogTexts.cbegin(); it != dialogTexts.cend(); ++it)
        asked[it.key()] = it.value();
    // Checked before the loop so that an extra or absent box fails here and asked.at(i) stays in
    // range.
    QCOMPARE(asked.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(asked.at(i).contains(QString(messages.at(i)).replace("$PC", pc)), qPrintable(asked.at(i)));
    // No box came without a scripted answer, and below, no answer was left unused; together they
    // tie the boxes to the answers one to one.
    QCOMPARE(f->presenter->unanswered, 0);
    QCOMPARE(f->presenter->pending(), 0);

    auto *target = qobject_cast<VYRItemContainer *>(at("V/F"));
    QVERIFY(target);
    int files = 0;
    // Being in the tree is not enough: each file is decrypted to out.bin, which serves for one
    // file after another, and compared with the bytes noted before the paste.
    for (const QString &s : stored) {
        auto *file = qobject_cast<VYRFile *>(at("V/F/" + s));
        QVERIFY2(file, qPrintable(s));
        const QString out = f->dir.path() + "/out.bin";
        file->decrypt(out);
        QCOMPARE(TestSupport::readFile(out), before.value(s));
        ++files;
    }
    // Nothing else came in: no file from the working folder, no second copy.
    std::function<int(VYRItemContainer *)> count = [&](VYRItemContainer *c) {
        int n = 0;
        for (VYRItem *child : c->getChildren()) {
            // Folders are entered but not counted themselves. For a.txt and dir this gives 1 + 4 =
            // 5, the length of dirAndA.
            if (auto *sub = qobject_cast<VYRItemContainer *>(child))
                n += count(sub);
            else
                ++n;
        }
        return n;
    };
    // The loop above found each expected file, so equal numbers leave no room for an extra one.
    QCOMPARE(count(target), files);

    // Nothing lost on the PC: every file is there as it was, unless a cut
    // moved it into the vault.
    const QHash<QString, QByteArray> after = pcFiles();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (moved.contains(it.key()))
            QVERIFY2(!after.contains(it.key()), qPrintable(it.key()));
        else
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

void TestPasteLists::tenThousandEntries()
{
    // 10,000 entries: 1,000 files (half of them under names that need
    // escapes), the rest left out, listed in a box of a few lines.
    QStringList entries;
    const QString many = pc + "/many";
    QVERIFY(QDir().mkpath(many));
    // Each round adds one real file and nine entries to be left out: five relative ones for even k
    // and four web addresses for odd k. That makes 1000 * 10 = 10,000 entries, 9,000 of them
    // refused.
    for (int i = 0; i < 1000; ++i) {
        const QString name = QString("%1 %2.txt").arg(i % 2 ? "file" : QString::fromUtf8("fïle")).arg(i);
        QVERIFY(TestSupport::writeFile(many + "/" + name, QByteArray::number(i)));
        // toEncoded() escapes what a URL can't hold, so "fïle 0.txt" goes in as
        // "f%C3%AFle%200.txt" and has to come back unescaped as the item's name.
        entries << QString::fromUtf8(QUrl::fromLocalFile(many + "/" + name).toEncoded());
        for (int k = 0; k < 9; ++k)
            entries << (k % 2 ? QString("http://example.com/%1/%2").arg(i).arg(k) : QString("file:r%1-%2").arg(i).arg(k));
    }
    QCOMPARE(entries.size(), 10000);
    QApplication::clipboard()->setMimeData(clipboardData("uri", entries, "\r\n"));
    PasteTarget::select(*f);
    QVERIFY(f->window->updatePasteAction());
    // One answer for 9,000 refused entries: a box for each of them would show up as unanswered.
    f->presenter->clickButton("OK");
    f->window->on_actionPasteItem_triggered();
    QCOMPARE(f->presenter->unanswered, 0);
    const QStringList asked = f->askedTexts();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.at(0).contains("file:r0-0\nhttp://example.com/0/1\n"));
    // One line break after the heading and one after each of the ten names; the closing line has
    // none. The rest is 9,000 - 10 = 8,990.
    QCOMPARE(asked.at(0).count('\n'), 1 + 10);
    QVERIFY(asked.at(0).endsWith("and 8990 more"));
    auto *target = qobject_cast<VYRItemContainer *>(at("V/F"));
    QVERIFY(target);
    QCOMPARE(target->getChildren().size(), 1000);
    QVERIFY(at(QString::fromUtf8("V/F/fïle 998.txt")));
    QVERIFY(at("V/F/file 999.txt"));
    QCOMPARE(QDir(many).entryList(QDir::Files).size(), 1000);
}

void TestPasteLists::tenThousandMostlyMissing()
{
    // 10,000 entries of which 9,999 name nothing: one message naming ten of
    // them and the count of the rest, and the one file is stored.
    QStringList entries;
    for (int i = 0; i < 9999; ++i)
        entries << QString("file://$PC/gone/%1.txt").arg(i);
    // Put in the middle, so missing entries stand on both sides of the one real file and neither
    // end of the list can hide a mistake.
    entries.insert(5000, "file://$PC/a.txt");
    QApplication::clipboard()->setMimeData(clipboardData("uri", entries, "\r\n"));
    PasteTarget::select(*f);
    QVERIFY(f->window->updatePasteAction());
    f->presenter->clickButton("OK");
    f->window->on_actionPasteItem_triggered();
    QCOMPARE(f->presenter->unanswered, 0);
    const QStringList asked = f->askedTexts();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.at(0).startsWith("These files do not exist and were left out:\n" + pc + "/gone/0.txt\n" + pc
                                   + "/gone/1.txt\n"));
    // The same layout as for refused entries: heading, ten names, then the count of the rest,
    // 9,999 - 10 = 9,989.
    QCOMPARE(asked.at(0).count('\n'), 1 + 10);
    QVERIFY(asked.at(0).endsWith(pc + "/gone/9.txt\nand 9989 more"));
    auto *target = qobject_cast<VYRItemContainer *>(at("V/F"));
    QVERIFY(target);
    QCOMPARE(target->getChildren().size(), 1);
    QVERIFY(at("V/F/a.txt"));
}

void TestPasteLists::goneDuringThePaste_data()
{
    QTest::addColumn<QStringList>("answers"); // to the missing file's box
    QTest::addColumn<QStringList>("stored");
    // The file is still gone at the second try, so the box comes again, and Ignore then lets a.txt
    // be stored.
    QTest::newRow("Try Again, then Ignore") << QStringList{"Try Again", "Ignore"} << QStringList{"a.txt", "z.txt"};
    QTest::newRow("closed") << QStringList{""} << QStringList{"a.txt", "z.txt"};
    // The order of storing is z.txt, gone.txt, a.txt. Cancel at gone.txt therefore keeps z.txt,
    // which is already done, and never reaches a.txt.
    QTest::newRow("Cancel") << QStringList{"Cancel"} << QStringList{"z.txt"};
}

void TestPasteLists::goneDuringThePaste()
{
    // A file that goes missing while the files are stored still gets its
    // own box. z.txt is stored first (the last name first) and asks to be
    // replaced; gone.txt goes while that question is open.
    QFETCH(QStringList, answers);
    QFETCH(QStringList, stored);
    QVERIFY(TestSupport::writeFile(pc + "/z.txt", "z"));
    QVERIFY(TestSupport::writeFile(pc + "/gone.txt", "soon gone"));
    // z.txt is put into the vault beforehand, so that pasting it again raises the replace
    // question, the moment at which gone.txt is removed.
    QVERIFY(f->window->encryptItems("V/F", {pc + "/z.txt"}));
    QApplication::clipboard()->setMimeData(
        clipboardData("uri", {"file://$PC/a.txt", "file://$PC/gone.txt", "file://$PC/z.txt"}, "\r\n"));
    PasteTarget::select(*f);
    QVERIFY(f->window->updatePasteAction());
    const QString gone = pc + "/gone.txt";
    // Runs for each box asked, not just the first; removing a file that is already gone merely
    // returns false.
    f->presenter->onAsk = [gone](const ScriptedPresenter::Asked &) { QFile::remove(gone); };
    // Queued ahead of the row's answers because the replace question comes first. The spaces are
    // part of the button's text.
    f->presenter->clickButton(" Yes ");
    for (const QString &a : answers) {
        if (a.isEmpty())
            f->presenter->reject();
        else
            f->presenter->clickButton(a);
    }
    f->window->on_actionPasteItem_triggered();
    f->presenter->onAsk = nullptr;
    const QStringList asked = f->askedTexts();
    // The replace question plus one box for each answer: three boxes in the "Try Again" row.
    QCOMPARE(asked.size(), 1 + answers.size());
    QVERIFY2(asked.at(0).contains("Would you like to replace the existing file?"), qPrintable(asked.at(0)));
    for (int i = 1; i < asked.size(); ++i)
        QVERIFY2(asked.at(i).contains("gone.txt does not exist"), qPrintable(asked.at(i)));
    QCOMPARE(f->presenter->unanswered, 0);
    auto *target = qobject_cast<VYRItemContainer *>(at("V/F"));
    QVERIFY(target);
    // Also shows that z.txt was replaced and not added a second time, and that gone.txt left no
    // item behind.
    QCOMPARE(target->getChildren().size(), stored.size());
    for (const QString &name : stored)
        QVERIFY2(at("V/F/" + name), qPrintable(name));
}

void TestPasteLists::missingBoxRealExec_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("Return") << "Return";
}

namespace {
// Escape, the close button or Return, as the keyboard and mouse give them.
BoxCloser::Answer answerBy(const QString &how)
{
    // The name is captured by copy, as the returned function is called after answerBy() has ended.
    return [how](QMessageBox *box) {
        if (how == "close") {
            box->close();
            return;
        }
        // Where the keyboard goes: the widget with the focus.
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(focus, how == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
    };
}
} // namespace

void TestPasteLists::missingBoxRealExec()
{
    QFETCH(QString, how);
    // The real presenter: the box runs its own exec().
    f->window->setPresenter(nullptr);
    // The window no longer uses the scripted presenter, so the pointer is cleared too; from here
    // on a box can only be ended from inside its own event loop.
    f->presenter = nullptr;
    // missing.txt is missing from the start (one message); gone.txt goes
    // while z.txt's replace question is open (its own box).
    QVERIFY(TestSupport::writeFile(pc + "/z.txt", "z"));
    QVERIFY(TestSupport::writeFile(pc + "/gone.txt", "soon gone"));
    QVERIFY(f->window->encryptItems("V/F", {pc + "/z.txt"}));
    QApplication::clipboard()->setMimeData(clipboardData(
        "uri", {"file://$PC/a.txt", "file://$PC/missing.txt", "file://$PC/gone.txt", "file://$PC/z.txt"}, "\r\n"));
    PasteTarget::select(*f);
    QVERIFY(f->window->updatePasteAction());
    const QString gone = pc + "/gone.txt";
    const BoxCloser::Answer closeBy = answerBy(how);
    QStringList texts;
    {
        // Has to exist before the paste is triggered, since that call doesn't return until the
        // boxes are closed. The inner block ends it right after the paste, so its texts are copied
        // out first.
        BoxCloser closer([&](QMessageBox *box) {
            // Only the replace question needs a real Yes; the other two boxes are dismissed in the
            // way under test.
            if (!box->text().contains("replace")) {
                closeBy(box);
                return;
            }
            // Done before the click: once the question is answered, the paste goes on to gone.txt.
            QFile::remove(gone);
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == " Yes ")
                    b->click();
            }
        });
        f->window->on_actionPasteItem_triggered();
        texts = closer.texts;
    }
    // The order is fixed: missing.txt is reported before anything is stored, then z.txt asks, then
    // gone.txt is found to be missing.
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts.value(0).contains("were left out:\n" + pc + "/missing.txt"));
    QVERIFY(texts.value(1).contains("replace"));
    QVERIFY(texts.value(2).contains("gone.txt does not exist"));
    // Ignored: the other files are stored.
    QVERIFY(at("V/F/a.txt"));
    QVERIFY(at("V/F/z.txt"));
    QVERIFY(!at("V/F/gone.txt"));
}

void TestPasteLists::extractMissingBoxRealExec()
{
    QFETCH(QString, how);
    // Two items of which the first has lost its data file.
    auto *folder = qobject_cast<VYRItemContainer *>(at("V/F"));
    QVERIFY(folder);
    // Fills the vault directly, without a paste: addFile() gives the item and encrypt() stores the
    // bytes of the PC file of the same name.
    for (const QString name : {"a.txt", "b.txt"}) {
        VYRFile *file = folder->addFile(pc + "/" + name);
        QVERIFY(file);
        file->encrypt(pc + "/" + name);
    }
    // Removes only the stored data on disk; the item stays in the tree and can still be chosen for
    // extraction.
    QVERIFY(QFile::remove(static_cast<VYRFile *>(at("V/F/a.txt"))->getFullPhysicalFileName_imp()));
    f->window->setPresenter(nullptr);
    f->presenter = nullptr;
    const QString out = f->dir.path() + "/extracted";
    QVERIFY(QDir().mkpath(out));
    QStringList texts;
    bool extracted = false;
    {
        // The same way of closing serves both boxes, the one for the damaged item and the final
        // report.
        BoxCloser closer(answerBy(how));
        extracted = f->window->decryptItems({at("V/F/a.txt"), at("V/F/b.txt")}, out);
        texts = closer.texts;
    }
    // Ignored: once asked, the other file is extracted and the run ends well.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).contains("a.txt] is invalid"), qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).contains("Selected files are extracted"), qPrintable(texts.at(1)));
    // Leaving out an item whose data is lost does not count as a failed run.
    QVERIFY(extracted);
    QCOMPARE(TestSupport::readFile(out + "/b.txt"), TestSupport::readFile(pc + "/b.txt"));
    QVERIFY(at("V/F/a.txt")); // the reference stays
}

QTEST_MAIN(TestPasteLists)
#include "tst_pastelists.moc"

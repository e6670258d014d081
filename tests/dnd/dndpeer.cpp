// Another program of the desktop for the drag-and-drop and clipboard tests:
// a second process on the same X display.
//
//   dndpeer target --out FILE [--action copy|move] [--take WHAT] [--title T] [--at X,Y]
//       A window that accepts drops with that action and writes what it got.
//   dndpeer source [--out FILE] [--title T] [--at X,Y] PATH...
//       A window that starts a drag of the paths' file URLs (text/uri-list)
//       at a press and a move; writes the action the drop answered.
//   dndpeer own [--format MIME --data TEXT]... [--out FILE]
//       Takes the clipboard with those formats and holds it until another
//       client takes it; then writes {"lost": true} and ends.
//   dndpeer read --out FILE [--take WHAT] [--clear]
//       Reads the clipboard and writes what it holds; --clear then takes
//       the clipboard with nothing, as a file manager does after a cut, and
//       ends.
//
// WHAT, done to the local files of the URLs after the report was written:
//   read (default)   every file is read for the report
//   sizes            every file is read; the report has its size only
//   sha256           every file is read; the report has its SHA-256 (hex)
//   rename:DIR       renamed into DIR unread (a move on one file system)
//   copy:DIR         read, written into DIR
//   move:DIR         read, written into DIR, then deleted (a move across
//                    file systems)
//   delete           deleted unread
//   none             nothing read
// The report (JSON, written whole by a rename): "formats", "data" (format
// -> base64, clipboard only), "urls", "files" (path below the URL's parent
// folder -> base64 of its bytes, for what was read), "action", "errors".
// "dropped" or "read" on stdout once it is written.

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
struct Options
{
    QString mode;
    QString out;
    QString title = QStringLiteral("dndpeer");
    QPoint at{600, 100};
    Qt::DropAction action = Qt::CopyAction;
    QString take = QStringLiteral("read");
    bool clear = false;
    QList<QPair<QString, QByteArray>> formats;
    QStringList paths;
};

void say(const char *text)
{
    printf("%s\n", text);
    fflush(stdout);
}

bool writeReport(const QString &path, const QJsonObject &report)
{
    if (path.isEmpty())
        return true;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(report).toJson());
    return f.commit();
}

QByteArray readAll(const QString &path, QJsonArray &errors)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        errors.append(QStringLiteral("cannot read %1").arg(path));
        return QByteArray();
    }
    return f.readAll();
}

// Every file at or below the URL's path, keyed by its path below the parent folder.
QStringList filesOf(const QString &top)
{
    const QFileInfo info(top);
    if (!info.isDir())
        return info.exists() ? QStringList{top} : QStringList();
    QStringList out;
    QDirIterator it(top, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next());
    out.sort();
    return out;
}

bool copyTree(const QString &from, const QString &to, QJsonArray &errors)
{
    if (QFileInfo(from).isDir()) {
        QDir().mkpath(to);
        for (const QString &name : QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!copyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, errors))
                return false;
        }
        return true;
    }
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile out(to);
    const QByteArray bytes = readAll(from, errors);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

bool removeTree(const QString &path)
{
    return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
}

// What the URLs name, read into the report as WHAT says, then WHAT done.
void takeFiles(const QList<QUrl> &urls, const QString &take, QJsonObject &report)
{
    QJsonArray urlTexts, errors;
    QJsonObject files;
    const QString how = take.section(QLatin1Char(':'), 0, 0);
    const QString dir = take.section(QLatin1Char(':'), 1);
    const bool sizes = how == QLatin1String("sizes");
    const bool hashes = how == QLatin1String("sha256");
    const bool reads = sizes || hashes || how == QLatin1String("read") || how == QLatin1String("copy")
                       || how == QLatin1String("move");
    for (const QUrl &url : urls) {
        urlTexts.append(QString::fromLatin1(url.toEncoded()));
        if (!url.isLocalFile() || !reads)
            continue;
        const QString top = url.toLocalFile();
        const QString base = QFileInfo(top).absolutePath() + QLatin1Char('/');
        for (const QString &f : filesOf(top)) {
            const QByteArray bytes = readAll(f, errors);
            // only what the report keeps: a reader timed by a benchmark
            // spends no more than a file manager's read
            QJsonValue value;
            if (sizes)
                value = bytes.size();
            else if (hashes)
                value = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            else
                value = QString::fromLatin1(bytes.toBase64());
            files.insert(f.mid(base.size()), value);
        }
    }
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString top = url.toLocalFile();
        const QString there = dir + QLatin1Char('/') + QFileInfo(top).fileName();
        bool ok = true;
        if (how == QLatin1String("rename"))
            ok = QDir().mkpath(dir) && QDir().rename(top, there);
        else if (how == QLatin1String("copy"))
            ok = copyTree(top, there, errors);
        else if (how == QLatin1String("move"))
            ok = copyTree(top, there, errors) && removeTree(top);
        else if (how == QLatin1String("delete"))
            ok = removeTree(top);
        if (!ok)
            errors.append(QStringLiteral("%1 of %2 failed").arg(how, top));
    }
    report.insert(QStringLiteral("urls"), urlTexts);
    report.insert(QStringLiteral("files"), files);
    report.insert(QStringLiteral("errors"), errors);
}

QJsonArray formatList(const QMimeData *data)
{
    QJsonArray out;
    for (const QString &f : data->formats())
        out.append(f);
    return out;
}

QString actionName(Qt::DropAction a)
{
    switch (a) {
    case Qt::CopyAction:
        return QStringLiteral("copy");
    case Qt::MoveAction:
        return QStringLiteral("move");
    case Qt::LinkAction:
        return QStringLiteral("link");
    default:
        return QStringLiteral("ignore");
    }
}

class Target : public QWidget
{
public:
    explicit Target(const Options &o) : m_o(o) { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override { answer(e); }
    void dragMoveEvent(QDragMoveEvent *e) override { answer(e); }
    void dropEvent(QDropEvent *e) override
    {
        answer(e);
        QJsonObject report;
        report.insert(QStringLiteral("formats"), formatList(e->mimeData()));
        report.insert(QStringLiteral("action"), actionName(e->dropAction()));
        takeFiles(e->mimeData()->urls(), m_o.take, report);
        writeReport(m_o.out, report);
        say("dropped");
    }

private:
    void answer(QDropEvent *e)
    {
        if (!(e->possibleActions() & m_o.action)) {
            e->ignore();
            return;
        }
        e->setDropAction(m_o.action);
        e->accept();
    }
    Options m_o;
};

class Source : public QWidget
{
public:
    explicit Source(const Options &o) : m_o(o) {}

protected:
    void mousePressEvent(QMouseEvent *e) override { m_press = e->pos(); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton) || (e->pos() - m_press).manhattanLength() < 4 || m_dragging)
            return;
        m_dragging = true;
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &p : m_o.paths)
            urls.append(QUrl::fromLocalFile(p));
        data->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, m_o.action);
        QJsonObject report;
        report.insert(QStringLiteral("action"), actionName(result));
        writeReport(m_o.out, report);
        say("dragged");
        m_dragging = false;
    }

private:
    Options m_o;
    QPoint m_press;
    bool m_dragging = false;
};

bool parse(const QStringList &args, Options &o)
{
    if (args.size() < 2)
        return false;
    o.mode = args.at(1);
    for (int i = 2; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--out") && hasValue) {
            o.out = args.at(++i);
        } else if (a == QLatin1String("--title") && hasValue) {
            o.title = args.at(++i);
        } else if (a == QLatin1String("--at") && hasValue) {
            const QStringList xy = args.at(++i).split(QLatin1Char(','));
            o.at = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        } else if (a == QLatin1String("--action") && hasValue) {
            o.action = args.at(++i) == QLatin1String("move") ? Qt::MoveAction : Qt::CopyAction;
        } else if (a == QLatin1String("--take") && hasValue) {
            o.take = args.at(++i);
        } else if (a == QLatin1String("--clear")) {
            o.clear = true;
        } else if (a == QLatin1String("--format") && i + 3 < args.size() && args.at(i + 2) == QLatin1String("--data")) {
            o.formats.append({args.at(i + 1), args.at(i + 3).toUtf8()});
            i += 3;
        } else if (a.startsWith(QLatin1String("--"))) {
            return false;
        } else {
            o.paths.append(a);
        }
    }
    return true;
}

void showWindow(QWidget *w, const Options &o)
{
    w->setWindowTitle(o.title);
    w->setGeometry(QRect(o.at, QSize(200, 200)));
    w->show();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o)) {
        fprintf(stderr, "usage: see the head of dndpeer.cpp\n");
        return 2;
    }
    QClipboard *clipboard = QApplication::clipboard();
    if (o.mode == QLatin1String("target")) {
        Target t(o);
        showWindow(&t, o);
        return app.exec();
    }
    if (o.mode == QLatin1String("source")) {
        Source s(o);
        showWindow(&s, o);
        return app.exec();
    }
    if (o.mode == QLatin1String("own")) {
        auto *data = new QMimeData;
        for (const auto &f : qAsConst(o.formats))
            data->setData(f.first, f.second);
        clipboard->setMimeData(data);
        QObject::connect(clipboard, &QClipboard::dataChanged, [&] {
            if (clipboard->ownsClipboard())
                return;
            writeReport(o.out, QJsonObject{{QStringLiteral("lost"), true}});
            say("lost");
            app.quit();
        });
        say("owned");
        return app.exec();
    }
    if (o.mode == QLatin1String("read")) {
        const QMimeData *data = clipboard->mimeData();
        QJsonObject report;
        if (data) {
            report.insert(QStringLiteral("formats"), formatList(data));
            QJsonObject bytes;
            for (const QString &f : data->formats())
                bytes.insert(f, QString::fromLatin1(data->data(f).toBase64()));
            report.insert(QStringLiteral("data"), bytes);
            takeFiles(data->urls(), o.take, report);
        }
        if (o.clear)
            clipboard->setMimeData(new QMimeData);
        writeReport(o.out, report);
        say("read");
        if (!o.clear)
            return 0;
        // Long enough for the old owner to hear of the new one.
        QTimer::singleShot(300, &app, &QCoreApplication::quit);
        return app.exec();
    }
    fprintf(stderr, "unknown mode %s\n", qPrintable(o.mode));
    return 2;
}

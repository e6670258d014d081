/*
 * Converts between item paths, clipboard or drag data and local file paths, and removes moved
 * sources. The program's own formats go through internalPaths and decodePaths; file-manager data
 * goes through fileUrls and then localSources, which separates local paths from foreign URLs. For
 * a move, snapshotSources has to run before the encryption, and removeStored afterwards deletes
 * the files that still match that snapshot. No state is kept between calls, so the caller carries
 * the snapshot from one to the other.
 */
#include "itemtransfer.h"

#include "fileutils.h"
#include "utils.h"
#include "vyrfilesystementry.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCodec>

#include <algorithm>

const QString ItemTransfer::ItemFormat = QStringLiteral("application/x-vyritem");
const QString ItemTransfer::CopyFormat = QStringLiteral("application/x-qt-windows-mime;value='Copy'");
const QString ItemTransfer::CutFormat = QStringLiteral("application/x-qt-windows-mime;value='Cut'");
const QString ItemTransfer::UriListFormat = QStringLiteral("text/uri-list");
const QString ItemTransfer::GnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");
const QString ItemTransfer::KdeCutSelection = QStringLiteral("application/x-kde-cutselection");

QByteArray ItemTransfer::encodePaths(const QStringList &paths)
{
    // Little-endian whatever the machine, as the format fixes it.
    const QString text = paths.join(QLatin1Char('|'));
    // Two bytes for the mark and two per UTF-16 unit: "a|b" becomes FF FE 61 00 7C 00 62 00, eight
    // bytes. A path must not contain "|", since decodePaths splits there.
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out.append(char(0xff));
    out.append(char(0xfe));
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QStringList ItemTransfer::decodePaths(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringList();
    // The codec takes the byte order from the mark and drops it, so the mark does not end up in
    // the first path.
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    const QString text = codec->toUnicode(bytes);
    QStringList out;
    for (const QString &p : text.split(QLatin1Char('|'), Qt::KeepEmptyParts)) {
        if (!p.isEmpty())
            out.append(p);
    }
    return out;
}

QStringList ItemTransfer::internalPaths(const QMimeData *data, const QString &format, bool fromProgram)
{
    if (!data || !fromProgram || !data->hasFormat(format))
        return QStringList();
    return decodePaths(data->data(format));
}

QList<QUrl> ItemTransfer::parseUriList(const QByteArray &bytes)
{
    QByteArray list = bytes;
    // Some senders end the list with a NUL.
    if (list.endsWith('\0'))
        list.chop(1);
    QList<QUrl> urls;
    for (const QByteArray &raw : list.split('\n')) {
        // Trimming removes the CR left over when a CRLF list is split at LF.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        urls.append(QUrl::fromEncoded(line));
    }
    return urls;
}

bool ItemTransfer::offersFiles(const QMimeData *data)
{
    return data && (data->hasFormat(UriListFormat) || data->hasFormat(GnomeCopiedFiles));
}

QList<QUrl> ItemTransfer::fileUrls(const QMimeData *data)
{
    if (!data)
        return QList<QUrl>();
    // A URI list wins even if it yields no URLs; the other format is not tried then.
    if (data->hasFormat(UriListFormat))
        return parseUriList(data->data(UriListFormat));
    if (!data->hasFormat(GnomeCopiedFiles))
        return QList<QUrl>();
    QByteArray list = data->data(GnomeCopiedFiles);
    // Without a line feed the whole data is the first line, so a lone "copy" leaves an empty list
    // and no URLs.
    const int end = list.indexOf('\n');
    const QByteArray first = (end < 0 ? list : list.left(end)).trimmed();
    // The action line; a list that begins with a URL loses nothing.
    if (first == "copy" || first == "cut")
        list = end < 0 ? QByteArray() : list.mid(end + 1);
    return parseUriList(list);
}

QString ItemTransfer::absoluteLocalPath(const QUrl &url)
{
    if (url.scheme() != QLatin1String("file"))
        return QString();
    // file://server/share is another computer's, not /server/share here.
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString();
    // file:a.txt would name a file below whatever folder the program runs in;
    // a %00 would cut the path short where the system reads it.
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return QString();
    return path;
}

ItemTransfer::Sources ItemTransfer::localSources(const QList<QUrl> &urls)
{
    Sources s;
    for (const QUrl &url : urls) {
        if (url.isEmpty())
            continue;
        QString path = absoluteLocalPath(url);
        if (path.isEmpty()) {
            s.foreign.append(url.toDisplayString());
            continue;
        }
        // A folder URL may give "/home/u/docs/". With the slash kept, QFileInfo would report the
        // folder itself as its parent and notDirectlyIn would compare the wrong path. The size
        // test keeps "/" intact.
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        s.paths.append(path);
    }
    return s;
}

bool ItemTransfer::isFileManagerCut(const QMimeData *data)
{
    if (!data)
        return false;
    // Any first line other than "cut" does not settle the answer; the KDE format is asked next.
    if (data->hasFormat(GnomeCopiedFiles)) {
        const QByteArray first = data->data(GnomeCopiedFiles).split('\n').value(0).trimmed();
        if (first == "cut")
            return true;
    }
    if (data->hasFormat(KdeCutSelection))
        return data->data(KdeCutSelection).trimmed().startsWith('1');
    return false;
}

bool ItemTransfer::isSameOrInside(const QString &path, const QString &folder)
{
    // The root "/" is chopped to an empty string, so the prefix in the last test is "/" and every
    // absolute path counts as inside. The comparison is plain text: links and ".." are not
    // resolved.
    QString f = folder;
    while (f.endsWith(QLatin1Char('/')))
        f.chop(1);
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (folder.isEmpty())
        return false;
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

int ItemTransfer::firstSourceAbove(const QStringList &sources, const QString &target)
{
    for (int i = 0; i < sources.size(); ++i) {
        // The target is the path and the source the folder; swapped, this would find sources
        // inside the target instead.
        if (isSameOrInside(target, sources.at(i)))
            return i;
    }
    return -1;
}

QStringList ItemTransfer::notDirectlyIn(const QStringList &sources, const QString &folder)
{
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    QStringList out;
    for (const QString &s : sources) {
        // For "/a.txt" the parent is "/", which the size tests keep on both sides so that the two
        // still compare equal.
        QString parent = QFileInfo(s).absolutePath();
        while (parent.size() > 1 && parent.endsWith(QLatin1Char('/')))
            parent.chop(1);
        if (parent != f)
            out.append(s);
    }
    return out;
}

QList<ItemTransfer::SourceEntry> ItemTransfer::snapshotSources(const QStringList &paths)
{
    // The same listing as the encryption's, so that what is deleted is what
    // it stores.
    QList<VYRFileSystemEntry> entries;
    Utils::expandDirTree(paths, entries, QString(), QString());
    QList<SourceEntry> out;
    out.reserve(entries.size());
    for (const VYRFileSystemEntry &e : qAsConst(entries)) {
        const QFileInfo info(e.path);
        SourceEntry s;
        s.path = e.path;
        s.isDir = e.isDir;
        // QFileInfo reports the size and time of a link's target, so links get neutral values;
        // removeStored does not compare them.
        s.size = info.isSymLink() ? 0 : info.size();
        s.modified = info.isSymLink() ? QDateTime() : info.lastModified();
        out.append(s);
    }
    return out;
}

QStringList ItemTransfer::removeStored(const QList<SourceEntry> &snapshot)
{
    QStringList stayed;
    QList<SourceEntry> folders;
    for (const SourceEntry &s : snapshot) {
        if (s.isDir) {
            folders.append(s);
            continue;
        }
        const QFileInfo info(s.path);
        // A file that is already gone is not reported. exists() is false for a link whose target
        // is missing, so isSymLink is asked too.
        if (!info.exists() && !info.isSymLink())
            continue;
        // A file of 100 bytes in the snapshot that now has 120 is kept and reported, as is one
        // replaced by a folder. Times are compared in milliseconds.
        const bool unchanged = info.isSymLink()
                                   || (!info.isDir() && info.size() == s.size
                                       && info.lastModified().toMSecsSinceEpoch() == s.modified.toMSecsSinceEpoch());
        // The order matters: a changed file is reported without reaching removeFile.
        if (!unchanged || !FileUtils::removeFile(s.path, false))
            stayed.append(s.path);
    }
    // Deepest first, so a parent is tried once its children are gone.
    std::sort(folders.begin(), folders.end(), [](const SourceEntry &a, const SourceEntry &b) {
        // The number of slashes gives the depth: "/a/b/c" has three and goes before "/a/b" with
        // two. A file that stayed makes rmdir fail for its folder and the folders above, so those
        // are reported as well.
        return a.path.count(QLatin1Char('/')) > b.path.count(QLatin1Char('/'));
    });
    for (const SourceEntry &f : qAsConst(folders)) {
        const QFileInfo info(f.path);
        if (!info.exists())
            continue;
        // rmdir refuses a folder that still holds anything.
        if (info.isSymLink() || !QDir().rmdir(f.path))
            stayed.append(f.path);
    }
    return stayed;
}

QStringList ItemTransfer::takeMissing(QStringList *paths)
{
    // The caller's list, which must not be null, is replaced only after the loop over it has
    // ended.
    QStringList present;
    QStringList missing;
    for (const QString &p : qAsConst(*paths)) {
        const QFileInfo info(p);
        // a link stays: what it leads to is told when it is stored
        (info.exists() || info.isSymLink() ? present : missing) << p;
    }
    *paths = present;
    return missing;
}

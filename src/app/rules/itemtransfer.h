#ifndef ITEMTRANSFER_H
#define ITEMTRANSFER_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMimeData;

// What drags, drops and the clipboard carry, read and check, without a
// window: the program's item formats, file URLs from file managers, the
// "into itself" tests and the removal of moved PC sources.
class ItemTransfer
{
public:
    // The internal item format and its clipboard forms: item paths joined by
    // "|", UTF-16 with the byte-order mark FF FE.
    static const QString ItemFormat;
    static const QString CopyFormat;
    static const QString CutFormat;
    // The file managers' clipboard formats.
    static const QString UriListFormat;
    static const QString GnomeCopiedFiles;
    static const QString KdeCutSelection;

    static QByteArray encodePaths(const QStringList &paths);
    // Empty parts are kept by the split but left out here: an empty path
    // would name the file-system root.
    static QStringList decodePaths(const QByteArray &bytes);

    // Item paths of one of the program's formats. Any other client can offer
    // any format on X11 and Wayland, so only data that comes from this
    // program itself counts (fromProgram); otherwise empty.
    static QStringList internalPaths(const QMimeData *data, const QString &format, bool fromProgram);

    // The URLs of a "text/uri-list" (CRLF or LF; comments and empty lines
    // left out).
    static QList<QUrl> parseUriList(const QByteArray &bytes);
    // The files a clipboard or a drag offers: its "text/uri-list", else the
    // list of "x-special/gnome-copied-files" below its "copy" or "cut" line
    // (what a file manager's clipboard may offer alone).
    static bool offersFiles(const QMimeData *data);
    static QList<QUrl> fileUrls(const QMimeData *data);

    // Dropped or pasted URLs: local files by their absolute path; every other
    // URL (smb://, sftp://, a relative file:a.txt, file://server/share) in
    // foreign, as the user would read it.
    struct Sources
    {
        QStringList paths;
        QStringList foreign;
    };
    static Sources localSources(const QList<QUrl> &urls);
    // Takes out of `paths` those that name nothing now (no file, folder or
    // link) and returns them, in their order.
    static QStringList takeMissing(QStringList *paths);
    // The absolute local path of a file URL; empty for any other URL.
    static QString absoluteLocalPath(const QUrl &url);
    // Files that the file manager cut: "cut" in "x-special/gnome-copied-files"
    // (GNOME Files, Nemo, Caja, Thunar, PCManFM) or "1" in
    // "application/x-kde-cutselection" (Dolphin).
    static bool isFileManagerCut(const QMimeData *data);

    // path is folder or lies below it. A trailing "/" is part of the test, so
    // "/x/documents" is not inside "/x/doc".
    static bool isSameOrInside(const QString &path, const QString &folder);
    // The index of the first source that the target is or lies inside (a
    // folder dropped into itself), or -1. Every source is checked.
    static int firstSourceAbove(const QStringList &sources, const QString &target);
    // The sources that do not lie directly in folder (dropping them there
    // would copy them onto themselves).
    static QStringList notDirectlyIn(const QStringList &sources, const QString &folder);

    // What a move of PC files into a vault deletes: the files and folders the
    // encryption lists, taken before it runs.
    struct SourceEntry
    {
        QString path;
        bool isDir = false;
        qint64 size = 0;
        QDateTime modified;
    };
    static QList<SourceEntry> snapshotSources(const QStringList &paths);
    // Deletes the snapshot's files that are unchanged, then its folders that
    // are left empty, deepest first; a file added or changed meanwhile stays,
    // and so does its folder. Returns the paths that stayed.
    static QStringList removeStored(const QList<SourceEntry> &snapshot);

    ItemTransfer() = delete;
};

#endif // ITEMTRANSFER_H

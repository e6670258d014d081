#ifndef TARGETTREE_H
#define TARGETTREE_H

#include <QString>

// Folders and files below a chosen folder, reached from that folder's own
// descriptor one name at a time (openat with O_NOFOLLOW), so that nothing
// below it is created or written through a link, even one planted while a
// job runs. The chosen folder itself may be reached through links. The
// folder of the last file stays open, so the files of one folder cost one
// open each. One thread at a time.
class TargetTree
{
public:
    enum Failure {
        None,
        Link,      // a link stands where a folder is needed
        NotFolder, // something else than a folder stands there
        Outside,   // the path is not below the root
        Other      // see errorText()
    };

    TargetTree() = default;
    ~TargetTree();
    TargetTree(const TargetTree &) = delete;
    TargetTree &operator=(const TargetTree &) = delete;

    // Closes what was open; relative paths are taken below root from now on.
    void setRoot(const QString &root);
    QString root() const { return m_root; }
    // The part of the absolute path below the root, "/"-separated and empty
    // for the root itself; false when it lies elsewhere or climbs out.
    bool relativeOf(const QString &path, QString *relative) const;

    // Opens the folder at the relative path, making the missing ones (the
    // root too, through links) when create is set. false with failure()
    // and failedPath() telling why.
    bool openFolder(const QString &relative, bool create);
    // In the folder opened last: creates a file that must not exist yet
    // (never through a link). The descriptor, or -1 with errno kept
    // (EEXIST when anything, a link too, stands there).
    int createFile(const QString &name);
    // Whether anything (a link too) stands under the name in that folder.
    bool hasEntry(const QString &name) const;
    bool renameEntry(const QString &from, const QString &to);
    bool removeEntry(const QString &name);
    // fsync of the folder opened last, after a rename in it.
    bool syncFolder();
    // false once the root's path leads to another volume than the root
    // opened first (its drive went and left the bare mount point) or to
    // nothing; true while nothing was opened yet, and for a root that was
    // deleted (its volume is still there).
    bool rootOnItsVolume() const;
    // The path of an entry of the folder opened last.
    QString pathOf(const QString &name) const;

    Failure failure() const { return m_failure; }
    QString failedPath() const { return m_failedPath; }
    QString errorText() const { return m_errorText; }

private:
    void closeFolder();
    bool fail(Failure why, const QString &path, int code);

    QString m_root;
    int m_rootFd = -1;
    QString m_folder; // relative path of m_folderFd
    int m_folderFd = -1;
    Failure m_failure = None;
    QString m_failedPath;
    QString m_errorText;
};

#endif // TARGETTREE_H

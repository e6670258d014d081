#ifndef INSTANCETEMPFOLDER_H
#define INSTANCETEMPFOLDER_H

#include <QString>

#include <memory>

class QLockFile;

// This running instance's folder for decrypted copies, below a shared root
// ("VYR Quillbox lite" in the private temporary base). Each instance holds
// a lock file beside its folder, so a copy started from a stick and an
// installed one can run side by side; the folders of instances that no
// longer run are wiped at start. The root itself is never wiped; the
// last instance to end removes it once it is empty.
class InstanceTempFolder
{
public:
    explicit InstanceTempFolder(const QString &root);
    ~InstanceTempFolder();

    // Takes this instance's lock, wipes the folders of instances that no
    // longer run and creates this instance's folder. A root that is not
    // safe to use is replaced by a fresh private one (root() tells which).
    // false when no root or folder can be made.
    bool create();
    QString path() const { return m_path; }
    QString root() const { return m_root; }
    // Wipes this instance's folder as a whole (editor side files too) and
    // makes it again, empty.
    bool wipe();
    // Wipes the folder, gives up the lock and removes the root when that
    // leaves it empty.
    void release();

    // The default root: "VYR Quillbox lite" in the private temporary base.
    static QString defaultRoot();

private:
    void wipeStale();

    QString m_root;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

#endif // INSTANCETEMPFOLDER_H

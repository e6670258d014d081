#ifndef FATIMAGE_H
#define FATIMAGE_H

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A FAT image mounted through FUSE (fusefat), as a stick shows on a machine
// whose kernel has no vfat: it keeps no file modes and refuses every mode
// change. Unmounted when the object goes.
class FatImage
{
public:
    FatImage() = default;
    ~FatImage();
    FatImage(const FatImage &) = delete;
    FatImage &operator=(const FatImage &) = delete;

    // Makes an image of sizeMb MiB and mounts it; false with the reason
    // (no /dev/fuse, fusefat or mkfs.vfat missing, the mount refused).
    bool mount(int sizeMb, QString *why);
    // The mount point, empty when not mounted.
    QString root() const { return m_mounted ? m_dir.path() + QStringLiteral("/mnt") : QString(); }
    void unmount();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace TestSupport

#endif

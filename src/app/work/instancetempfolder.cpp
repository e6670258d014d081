#include "instancetempfolder.h"

#include "fileutils.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

namespace {
const char lockSuffix[] = ".lock";
}

InstanceTempFolder::InstanceTempFolder(const QString &root)
    : m_root(QDir::cleanPath(root))
{
}

InstanceTempFolder::~InstanceTempFolder()
{
    release();
}

QString InstanceTempFolder::defaultRoot()
{
    const QString base = PlatformFiles::privateTempBase();
    return base.isEmpty() ? QString() : base + QStringLiteral("/VYR Quillbox lite");
}

bool InstanceTempFolder::create()
{
    if (m_root.isEmpty())
        return false;
    // Another user's folder or a planted link in its place is left alone:
    // the copies go into a fresh private folder beside it.
    // The last instance to end removes the root: one that ends while this
    // one starts may take it away between its making and the lock, once.
    for (int attempt = 0; attempt < 2 && !m_lock; ++attempt) {
        const QString root = PlatformFiles::privateFolderOrFresh(m_root);
        if (root.isEmpty())
            return false;
        m_root = root;
        const QString name = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
                             + QUuid::createUuid().toString(QUuid::Id128).left(12);
        auto lock = std::make_unique<QLockFile>(m_root + QLatin1Char('/') + name + QLatin1String(lockSuffix));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        m_lock = std::move(lock);
        m_path = m_root + QLatin1Char('/') + name;
    }
    if (!m_lock)
        return false;
    wipeStale();
    return PlatformFiles::makePrivateFolder(m_path);
}

void InstanceTempFolder::wipeStale()
{
    const QDir root(m_root);
    const QString own = QFileInfo(m_path).fileName();
    for (const QFileInfo &entry : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.fileName() == own || entry.isSymLink())
            continue;
        const QString lockPath = entry.absoluteFilePath() + QLatin1String(lockSuffix);
        // A running instance makes its lock before its folder: a folder
        // without a lock, or with one that nobody holds, is left over.
        QLockFile other(lockPath);
        other.setStaleLockTime(0);
        if (QFile::exists(lockPath) && !other.tryLock(0))
            continue;
        VYR_DEBUG << "wiping the copies of an ended instance" << entry.fileName();
        FileUtils::removeDir(entry.absoluteFilePath(), true);
        other.unlock();
    }
    // lock files whose folder is gone and that nobody holds
    for (const QFileInfo &entry : root.entryInfoList({QStringLiteral("*") + QLatin1String(lockSuffix)}, QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        if (name == own + QLatin1String(lockSuffix))
            continue;
        QLockFile other(entry.absoluteFilePath());
        other.setStaleLockTime(0);
        if (other.tryLock(0))
            other.unlock();
    }
}

bool InstanceTempFolder::wipe()
{
    if (m_path.isEmpty())
        return false;
    // removeDir itself: remove() unlinks what lies in a folder without overwriting it
    if (QFileInfo::exists(m_path))
        FileUtils::removeDir(m_path, true);
    return PlatformFiles::makePrivateFolder(m_path);
}

void InstanceTempFolder::release()
{
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        FileUtils::removeDir(m_path, true);
    m_path.clear();
    if (!m_lock)
        return;
    m_lock->unlock();
    m_lock.reset();
    // Nothing of it stays on the PC: the root goes with the last instance
    // (rmdir leaves one that another instance still uses), and so does the
    // per-user base the program made for it where no runtime folder was
    // given.
    const QString base = QFileInfo(m_root).absolutePath();
    if (QDir().rmdir(m_root) && base != QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"))
        && QFileInfo(base).fileName().startsWith(QStringLiteral("vyrquillbox-")))
        QDir().rmdir(base);
}

/*
 * Keeps the failure of a vault's last save as the mere existence of an empty file, which record()
 * creates or removes and isMarked() looks for. Both get its path from markPath() and do nothing
 * when that is empty.
 */
#include "savefailuremarks.h"

#include "atomicfile.h"
#include "fileutils.h"
#include "vyrlogging.h"

#include <QFileInfo>
#include <QMutex>

namespace {
QMutex g_mutex;
QString g_folder; // under g_mutex
} // namespace

void SaveFailureMarks::setFolder(const QString &settingsFolder)
{
    QMutexLocker lock(&g_mutex);
    g_folder = settingsFolder;
}

QString SaveFailureMarks::folder()
{
    QMutexLocker lock(&g_mutex);
    return g_folder;
}

QString SaveFailureMarks::markPath(const QUuid &vault)
{
    const QString settings = folder();
    if (settings.isEmpty() || vault.isNull())
        return QString();
    return settings + QStringLiteral("/save-failed-") + FileUtils::uuidToHex(vault);
}

void SaveFailureMarks::record(const QUuid &vault, bool saved)
{
    const QString path = markPath(vault);
    if (path.isEmpty())
        return;
    // One stat per good save: the mark is rare.
    const QFileInfo mark(path);
    if (saved) {
        // exists() follows links and is false for a dangling one, so isSymLink() is asked too.
        if ((mark.exists() || mark.isSymLink()) && !QFile::remove(path))
            VYR_ERROR << "cannot remove the mark of a failed save" << path;
        return;
    }
    if (mark.isFile() && !mark.isSymLink())
        return;
    QString error;
    // A missing settings folder is not created here; the error text is then empty.
    if (!QFileInfo(mark.absolutePath()).isDir() || !AtomicFile::write(path, QByteArray(), &error))
        VYR_ERROR << "cannot mark the failed save of a vault" << path << error;
}

bool SaveFailureMarks::isMarked(const QUuid &vault)
{
    const QString path = markPath(vault);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

/*
 * The constructor notes the fallback path only when nothing is there yet, and the destructor
 * removes just that noted folder, so one that existed before stays.
 */
#include "qtruntimefolder.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

QString QtRuntimeFolder::fallbackPath()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QString();
    // as QStandardPaths names it
    const passwd *pw = ::getpwuid(::geteuid());
    const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    return QDir::tempPath() + QStringLiteral("/runtime-") + user;
}

QtRuntimeFolder::QtRuntimeFolder()
{
    const QString path = fallbackPath();
    const QFileInfo there(path);
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (!path.isEmpty() && !there.exists() && !there.isSymLink())
        m_madeHere = path;
}

QtRuntimeFolder::~QtRuntimeFolder()
{
    // rmdir: a folder something put files in stays
    const QFileInfo folder(m_madeHere);
    if (!m_madeHere.isEmpty() && folder.isDir() && !folder.isSymLink())
        QDir().rmdir(m_madeHere);
}

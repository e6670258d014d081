#include "desktopopener.h"

#include "vyrlogging.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

namespace {

// A pool of its own: the file work's queue of wipes must not hold a look-up.
QThreadPool *lookupPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(2);
    }
    return pool;
}

} // namespace

DesktopOpener::DesktopOpener(const QString &path, QObject *context, std::function<void(bool)> done)
    : m_path(path), m_context(context), m_done(std::move(done))
{
}

void DesktopOpener::open(const QString &path, QObject *context, std::function<void(bool opened)> done)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    VYR_DEBUG << "opening filename" << abs;
    // Not a child of the context: the look-up's answer is posted to it, and
    // it stays until that answer came.
    auto *opener = new DesktopOpener(abs, context, std::move(done));
    lookupPool()->start([opener, abs] {
        const bool has = QFileInfo::exists(abs) && WindowsUtils::hasDefaultApplication(abs);
        QMetaObject::invokeMethod(opener, [opener, has] { opener->finish(has); }, Qt::QueuedConnection);
    });
}

void DesktopOpener::finish(bool hasApplication)
{
    deleteLater();
    if (!m_context)
        return;
    bool opened = false;
    // Looked at again: the file may have gone while the look-up ran (a lock).
    if (!QFileInfo::exists(m_path))
        VYR_ERROR << "file" << m_path << "does not exist";
    else if (!hasApplication)
        VYR_WARNING << "no application is associated with" << m_path;
    else
        opened = WindowsUtils::openWithApplication(m_path);
    if (m_done)
        m_done(opened);
}

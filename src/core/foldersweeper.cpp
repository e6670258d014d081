/*
 * Empties one folder again and again, driven by a change signal of the file system and by a
 * repeating timer. Both call sweep(), which lists the folder afresh each time, so a call that
 * finds nothing does no harm.
 */
#include "foldersweeper.h"

#include "fileutils.h"
#include "vyrlogging.h"

#include <QDir>
#include <QFileSystemWatcher>

FolderSweeper::FolderSweeper(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FolderSweeper::sweep);
}

FolderSweeper::~FolderSweeper()
{
    // The watcher has no parent object, so it is deleted by hand.
    delete m_watcher;
}

void FolderSweeper::start(const QString &folder)
{
    stop();
    m_folder = folder;
    if (m_folder.isEmpty())
        return;
    // Sweeping before the watch is set keeps these first deletions from triggering
    // directoryChanged.
    sweep();
    m_watcher = new QFileSystemWatcher;
    m_watcher->addPath(m_folder);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderSweeper::sweep);
    m_timer.start();
}

void FolderSweeper::stop()
{
    m_timer.stop();
    delete m_watcher;
    // Cleared so that a later stop() or the destructor does not delete it twice. The folder name
    // stays, so sweep() can still be called directly.
    m_watcher = nullptr;
}

int FolderSweeper::sweep()
{
    if (m_folder.isEmpty())
        return 0;
    const QFileInfoList entries =
        QDir(m_folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // remove() would only unlink what lies in a folder
        if (entry.isDir() && !entry.isSymLink())
            FileUtils::removeDir(entry.absoluteFilePath(), true);
        else
            FileUtils::removeFile(entry.absoluteFilePath(), true);
    }
    if (!entries.isEmpty())
        VYR_WARNING << "wiped what was written into" << m_folder << "while it is kept empty:" << entries.size();
    return entries.size();
}

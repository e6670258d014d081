#include "indexcommit.h"

#include "atomicfile.h"
#include "filesteps.h"
#include "fileutils.h"
#include "platformfiles.h"
#include "vyrlogging.h"
#include "vyrvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

IndexCommit::IndexCommit(VYRVault *vault) : m_vault(vault)
{
}

void IndexCommit::noteNewData(const QString &dataFile)
{
    QMutexLocker lock(&m_newDataMutex);
    if (m_manyNewData)
        return;
    if (m_newDataFiles.size() >= FewFiles) {
        // one flush of the file system will cover them
        m_manyNewData = true;
        m_newDataFiles.clear();
        return;
    }
    m_newDataFiles << dataFile;
}

bool IndexCommit::flushNewData(const QStringList &alsoFiles)
{
    QMutexLocker serial(&m_flushMutex);
    QStringList files;
    bool many = false;
    {
        QMutexLocker lock(&m_newDataMutex);
        files.swap(m_newDataFiles);
        std::swap(many, m_manyNewData);
    }
    // a new file whose item was removed before this save has nothing to keep
    files.erase(std::remove_if(files.begin(), files.end(), [](const QString &f) { return !QFileInfo::exists(f); }),
                files.end());
    if (files.isEmpty() && !many && alsoFiles.isEmpty())
        return true;
    bool ok = false;
    if (many || files.size() + alsoFiles.size() > FewFiles) {
        // the data and the folder entries of every file written so far
        ok = steps().syncFileSystem(m_vault->getPhysicalPath_imp());
    } else {
        FileSteps &steps = this->steps();
        ok = steps.syncFiles(files + alsoFiles);
        // a new data file's folder may be new too: its entry is in the vault folder
        QStringList parents;
        for (const QString &f : qAsConst(files))
            parents << FileUtils::getDirPath(FileUtils::getDirPath(f));
        parents.removeDuplicates();
        for (const QString &folder : qAsConst(parents))
            ok = steps.syncFolder(folder) && ok;
    }
    if (ok)
        return true;
    VYR_ERROR << "cannot flush the new data of" << m_vault->getName() << PlatformFiles::lastErrorText();
    QMutexLocker lock(&m_newDataMutex);
    m_manyNewData = m_manyNewData || many || m_newDataFiles.size() + files.size() > FewFiles;
    if (m_manyNewData)
        m_newDataFiles.clear();
    else
        m_newDataFiles = files + m_newDataFiles;
    return false;
}

void IndexCommit::setSteps(FileSteps *steps)
{
    m_steps.store(steps);
}

FileSteps &IndexCommit::steps() const
{
    FileSteps *steps = m_steps.load();
    return steps ? *steps : FileSteps::platform();
}

bool IndexCommit::stagesIndexes() const
{
    return m_stagingThread.load() == QThread::currentThread();
}

void IndexCommit::setStagingThread(QThread *thread)
{
    m_stagingThread.store(thread);
}

void IndexCommit::stageIndex(const QString &temporary, const QString &target, const IndexMark &previous)
{
    m_staged.append({temporary, target, previous});
}

namespace {
const char JournalName[] = ".pending-indexes";
const char JournalHeader[] = "VYR pending indexes 1";

// The index files a journal may name, relative to the vault folder.
bool isJournalTarget(const QString &relative)
{
    static const QRegularExpression index(QStringLiteral("^(index\\.dat|idx/[0-9a-f]{32})$"));
    return index.match(relative).hasMatch();
}
} // namespace

QString IndexCommit::relativeInVault(const QString &path) const
{
    const QString root = m_vault->getPhysicalPath_imp() + QLatin1Char('/');
    const QString clean = QDir::fromNativeSeparators(path);
    return clean.startsWith(root) ? clean.mid(root.size()) : QString();
}

bool IndexCommit::writeIndexJournal(const QList<StagedIndex> &staged)
{
    QByteArray content = QByteArray(JournalHeader) + '\n';
    for (const StagedIndex &s : staged) {
        const QString temporary = relativeInVault(s.temporary), target = relativeInVault(s.target);
        if (temporary.isEmpty() || target.isEmpty())
            return false;
        content += temporary.toUtf8() + '\t' + target.toUtf8() + '\n';
    }
    const QString journal = m_vault->fileInVault(QLatin1String(JournalName));
    const QString tmp = AtomicFile::temporaryPathFor(journal);
    FileSteps &steps = this->steps();
    QFile f(tmp);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && PlatformFiles::makeOwnerOnly(f)
        && f.write(content) == content.size() && f.flush();
    f.close();
    ok = ok && f.error() == QFileDevice::NoError && steps.syncFile(tmp) && steps.rename(tmp, journal)
        && steps.syncFolder(m_vault->getPhysicalPath_imp());
    if (!ok) {
        VYR_ERROR << "cannot write the index journal" << journal << PlatformFiles::lastErrorText();
        QFile::remove(tmp);
    }
    return ok;
}

void IndexCommit::finishPendingIndexes()
{
    const QString journal = m_vault->fileInVault(QLatin1String(JournalName));
    if (journal.isEmpty() || !QFileInfo(journal).isFile() || QFileInfo(journal).isSymLink())
        return;
    // Opened without blocking: what stands there may change after the check.
    QFile f;
    QString why;
    QByteArray content;
    if (PlatformFiles::openRegularFile(f, journal, &why) && f.size() < 1 << 20)
        content = f.readAll();
    f.close();
    const QString root = m_vault->getPhysicalPath_imp();
    QList<QPair<QString, QString>> pairs;
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    bool valid = lines.size() >= 2 && lines.takeFirst() == QLatin1String(JournalHeader) && lines.takeLast().isEmpty();
    for (const QString &line : qAsConst(lines)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (!valid || parts.size() != 2) {
            valid = false;
            break;
        }
        // Only the program's own temporary of an index file, beside it, in
        // a real folder of the vault.
        const QString &temporary = parts.at(0), &target = parts.at(1);
        const int slash = target.lastIndexOf(QLatin1Char('/'));
        const QString folder = target.left(slash + 1);
        const QString folderPath = root + QLatin1Char('/') + folder;
        valid = isJournalTarget(target) && temporary.startsWith(folder)
            && AtomicFile::isTemporaryNameFor(temporary.mid(folder.size()), target.mid(slash + 1))
            && !QFileInfo(folderPath).isSymLink() && QFileInfo(folderPath).isDir();
        pairs.append({root + QLatin1Char('/') + temporary, root + QLatin1Char('/') + target});
    }
    if (!valid) {
        VYR_ERROR << "ignoring an index journal that is not the program's own" << journal;
        QFile::remove(journal);
        return;
    }
    FileSteps &steps = this->steps();
    QStringList folders;
    bool ok = true;
    for (const auto &p : qAsConst(pairs)) {
        const QFileInfo temporary(p.first);
        if (!temporary.isFile() || temporary.isSymLink())
            continue; // already in place
        VYR_INFO << "finishing an interrupted index write" << p.second;
        if (steps.rename(p.first, p.second)) {
            folders << FileUtils::getDirPath(p.second);
        } else {
            VYR_ERROR << "cannot put the index" << p.second << "in place:" << PlatformFiles::lastErrorText();
            ok = false;
        }
    }
    folders.removeDuplicates();
    for (const QString &folder : qAsConst(folders))
        ok = steps.syncFolder(folder) && ok;
    // Kept while the renames may not be durable: replaying it again is harmless.
    if (ok)
        QFile::remove(journal);
}

bool IndexCommit::commitStagedIndexes(bool keep)
{
    QList<StagedIndex> staged;
    staged.swap(m_staged);
    if (staged.isEmpty())
        return true;
    QStringList temporaries;
    for (const StagedIndex &s : qAsConst(staged))
        temporaries << s.temporary;
    // Each index complete on the disk, with the new data it lists, before
    // any of them is renamed into place.
    bool ok = keep && flushNewData(temporaries);
    // Several renames are not atomic together (a move changes two
    // indexes): the journal lets the next load finish them after a crash.
    const bool journal = ok && staged.size() > 1;
    if (journal)
        ok = writeIndexJournal(staged);
    FileSteps &steps = this->steps();
    const QString top = m_vault->getIndexFileName();
    QStringList folders;
    QList<StagedIndex> notPlaced;
    for (const StagedIndex &s : qAsConst(staged)) {
        // "index.dat" (staged last) lists the folders: placed only after all of them
        const bool after = s.target == top && !notPlaced.isEmpty();
        if (ok && !after && steps.rename(s.temporary, s.target)) {
            folders << FileUtils::getDirPath(s.target);
            continue;
        }
        if (ok && !after)
            VYR_ERROR << "cannot put the index" << s.target << "in place:" << PlatformFiles::lastErrorText();
        QFile::remove(s.temporary);
        notPlaced << s;
    }
    folders.removeDuplicates();
    bool synced = true;
    for (const QString &folder : qAsConst(folders)) {
        if (!steps.syncFolder(folder)) {
            // in place but perhaps not durable: written again by the next save
            VYR_ERROR << "cannot flush the index folder" << folder << PlatformFiles::lastErrorText();
            notPlaced = staged;
            synced = false;
            break;
        }
    }
    if (journal && ok && synced)
        QFile::remove(m_vault->fileInVault(QLatin1String(JournalName)));
    if (notPlaced.isEmpty())
        return true;
    m_vault->indexesNotPlaced(notPlaced);
    return false;
}

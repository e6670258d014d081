#ifndef RECORDINGSTEPS_H
#define RECORDINGSTEPS_H

// File operations that note themselves before they run, and one that fails
// on demand. Header only: a test that includes it links vyrplatform.

#include "filesteps.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <functional>

class RecordingSteps : public FileSteps
{
public:
    // Paths are noted relative to root ("." for root itself).
    explicit RecordingSteps(const QString &root) : m_root(QDir::cleanPath(QDir::fromNativeSeparators(root))) {}

    // The notes: "rename FROM TO", "syncFile PATH", "syncFolder PATH",
    // "syncFileSystem PATH", with " FAILED" after the one made to fail.
    QStringList log;
    // The first operation whose note starts with this fails (with EIO),
    // once; empty: none fails.
    QString failing;
    // Only an operation after this returns true may fail (the whole run when unset).
    std::function<bool()> failFrom;
    // Called before each operation with its note (to look at the disk then).
    std::function<void(const QString &note)> onStep;

    QString relative(const QString &path) const
    {
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
        if (clean == m_root)
            return QStringLiteral(".");
        return clean.startsWith(m_root + QLatin1Char('/')) ? clean.mid(m_root.size() + 1) : clean;
    }
    // The position of the first note that starts with prefix, -1 when none.
    int find(const QString &prefix, int from = 0) const
    {
        for (int i = from; i < log.size(); ++i) {
            if (log.at(i).startsWith(prefix))
                return i;
        }
        return -1;
    }

    bool rename(const QString &from, const QString &to) override
    {
        return step(QStringLiteral("rename %1 %2").arg(relative(from), relative(to)),
                    [&] { return FileSteps::rename(from, to); });
    }
    bool syncFile(const QString &path) override
    {
        return step(QStringLiteral("syncFile ") + relative(path), [&] { return FileSteps::syncFile(path); });
    }
    bool syncFolder(const QString &path) override
    {
        return step(QStringLiteral("syncFolder ") + relative(path), [&] { return FileSteps::syncFolder(path); });
    }
    bool syncFileSystem(const QString &path) override
    {
        return step(QStringLiteral("syncFileSystem ") + relative(path),
                    [&] { return FileSteps::syncFileSystem(path); });
    }

private:
    bool step(const QString &note, const std::function<bool()> &run)
    {
        if (onStep)
            onStep(note);
        log << note;
        if (!m_failed && !failing.isEmpty() && note.startsWith(failing) && (!failFrom || failFrom())) {
            m_failed = true;
            log.last() += QLatin1String(" FAILED");
            errno = EIO;
            return false;
        }
        return run();
    }

    QString m_root;
    bool m_failed = false;
};

#endif // RECORDINGSTEPS_H

// Child process of tst_backup, killed by it in the middle of a restore.
//
//   restore_helper <backup folder> <vault folder> <rename>
//     restores the backup over the vault folder (the restore form of
//     Backup::folderToFolder); once the restore journal has made rename
//     number <rename> (1: the journal's own), it prints "stopped <rename>"
//     and waits to be killed. "done <result>" when the restore ended first.

#include "backup.h"
#include "filesteps.h"
#include "restorejournal.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {
class StoppingSteps : public FileSteps
{
public:
    explicit StoppingSteps(int stopAt) : m_stopAt(stopAt) {}
    bool rename(const QString &from, const QString &to) override
    {
        const bool ok = FileSteps::rename(from, to);
        if (++m_renames == m_stopAt) {
            std::printf("stopped %d\n", m_stopAt);
            std::fflush(stdout);
            forever
                QThread::sleep(1);
        }
        return ok;
    }

private:
    const int m_stopAt;
    std::atomic<int> m_renames{0};
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    StoppingSteps steps(QByteArray(argv[3]).toInt());
    RestoreJournal::setFileSteps(&steps);
    Backup backup(nullptr);
    const int r = backup.folderToFolder(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    RestoreJournal::setFileSteps(nullptr);
    std::printf("done %d\n", r);
    std::fflush(stdout);
    return 0;
}

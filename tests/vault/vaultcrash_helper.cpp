// Child process of tst_vaultcrash, killed by it at random moments.
//
//   vaultcrash_helper <vault>
//     opens the vault and, until killed, adds one file item (with its data
//     file written first) to one of the folders F0..F4 and saves the vault;
//     prints "ready <next>" once loaded and "saved <n>" after each save.
//
//   vaultcrash_helper <vault> mixed <scratch>
//     a fork server, so that a few hundred kills do not pay a few hundred
//     program starts: for each line "round <n>" on its input it forks a
//     child and prints "child <pid>"; the next line "kill" kills the child
//     (SIGKILL), and the server prints "ended <signal, or -exit code>". The child opens the vault "V" at <vault> as
//     the window does (heartbeat running, short rest times) and changes it in
//     a loop: adds files through the job, removes files and folders, renames,
//     moves and copies them, adds folders; after each change it saves at once, lets
//     the lazy save run, lets it start and goes on while it runs, or goes on
//     with the changes unsaved. It prints one line after every step. File
//     contents check themselves (CrashContent), so the parent needs nothing
//     from the child to verify them.

#include "atomicfile.h"
#include "crashcontent.h"
#include "fileutils.h"
#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int addsOnly(const QString &folder)
{
    VYRFileSystem root;
    int r = -1;
    VYRVault *v = VaultFixture::openVault(&root, folder, VaultFixture::testKey(), &r);
    if (r != 0)
        return 3;
    int next = 0;
    for (int j = 0; j < 5; ++j) {
        auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(j)));
        if (!f)
            return 4;
        f->getChildCount(); // loads it
        for (VYRItem *i : f->getChildren())
            next = qMax(next, i->getName().mid(1).toInt() + 1);
    }
    std::printf("ready %d\n", next);
    std::fflush(stdout);
    for (;; ++next) {
        auto *f = qobject_cast<VYRItemContainer *>(v->findItem(QStringLiteral("/F%1").arg(next % 5)));
        VYRFile *file = f->addEmptyFile();
        file->setName_imp(QStringLiteral("f%1").arg(next));
        const QByteArray content = TestSupport::pseudoRandomBytes(600 + next % 900, quint32(next + 1));
        const QString data = file->getFullPhysicalFileName_imp();
        FileUtils::mkpath(FileUtils::getDirPath(data));
        if (!AtomicFile::write(data, content))
            return 5;
        file->setSize(content.size());
        file->setSizeOnDisk(content.size());
        if (v->save() != 0)
            return 6;
        std::printf("saved %d\n", next);
        std::fflush(stdout);
    }
}

void step(const char *what, quint32 n)
{
    std::printf("%s %u\n", what, n);
    std::fflush(stdout);
}

bool within(VYRItem *item, VYRItem *ancestor)
{
    for (VYRItem *i = item; i; i = i->getParent())
        if (i == ancestor)
            return true;
    return false;
}

int mixed(const QString &folder, const QString &scratch, quint32 round)
{
    VYRVault::Timings t;
    t.heartbeatMs = 2;
    t.restMs = 5;
    t.restartMs = 8;
    t.missingMs = 600000; // our own replacements are never damage
    VYRVault::setDefaultTimings(t);
    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *v = root->addVault(QStringLiteral("V"), folder, 4, VaultFixture::testKey());
    if (v->readVaultVersion() || v->load() != 0)
        return 3;
    v->startHeartbeat();
    VaultFixture::loadAll(v);
    step("ready", round);

    // Names and content seeds never repeat across rounds.
    quint32 counter = round * 100000u;
    QRandomGenerator rng(round + 1);
    VYRCryptoThread job;
    for (quint32 n = 0; n < 400; ++n) {
        QList<VYRItemContainer *> folders;
        QList<VYRFile *> files;
        CrashContent::collect(v, &folders, &files);
        QList<VYRItemContainer *> targets = folders;
        targets.prepend(v);
        const quint32 pick = rng.bounded(100u);
        const QString name = QString::number(++counter);
        if (pick < 6 && files.size() >= 6) {
            // new contents added over a file of the same name
            VYRFile *f = files.at(int(rng.bounded(quint32(files.size()))));
            const QString source = scratch + QStringLiteral("/over/") + f->getName();
            if (!TestSupport::writeFile(source, CrashContent::make(counter, rng.bounded(8u) == 0 ? 70000 : rng.bounded(3000u))))
                return 5;
            if (JobDriver::addFile(job, source, f->getParent()->getFullPath(), true) != 0)
                return 6;
            QFile::remove(source);
        } else if ((pick < 24 || files.size() < 6) && files.size() < 30) {
            VYRItemContainer *target = targets.at(int(rng.bounded(quint32(targets.size()))));
            const QString source = scratch + QStringLiteral("/f") + name + QStringLiteral(".bin");
            if (!TestSupport::writeFile(source, CrashContent::make(counter, rng.bounded(8u) == 0 ? 70000 : rng.bounded(3000u))))
                return 5;
            if (JobDriver::addFile(job, source, target->getFullPath()) != 0)
                return 6;
            QFile::remove(source);
        } else if (pick < 30 && files.size() < 30) {
            VYRItem *item = rng.bounded(3u) == 0 && !folders.isEmpty()
                ? static_cast<VYRItem *>(folders.at(int(rng.bounded(quint32(folders.size())))))
                : files.value(int(rng.bounded(quint32(qMax(1, files.size())))));
            VYRItemContainer *target = targets.at(int(rng.bounded(quint32(targets.size()))));
            if (item && !within(target, item))
                root->copyItem(item->getFullPath(), target->getFullPath());
        } else if (pick < 50 && !files.isEmpty()) {
            VYRFile *f = files.at(int(rng.bounded(quint32(files.size()))));
            f->getParent()->removeItem(f->getName());
        } else if (pick < 58 && folders.size() > 2) {
            VYRItemContainer *c = folders.at(int(rng.bounded(quint32(folders.size()))));
            c->getParent()->removeItem(c->getName());
        } else if (pick < 66 && folders.size() < 8) {
            VYRItemContainer *target = targets.at(int(rng.bounded(quint32(targets.size()))));
            target->addFolder(QStringLiteral("D") + name);
        } else if (pick < 80) {
            VYRItem *item = rng.bounded(3u) == 0 && !folders.isEmpty()
                ? static_cast<VYRItem *>(folders.at(int(rng.bounded(quint32(folders.size())))))
                : files.value(int(rng.bounded(quint32(qMax(1, files.size())))));
            if (item)
                item->getParent()->renameItem(item->getName(), QStringLiteral("r") + name);
        } else {
            VYRItem *item = rng.bounded(3u) == 0 && !folders.isEmpty()
                ? static_cast<VYRItem *>(folders.at(int(rng.bounded(quint32(folders.size())))))
                : files.value(int(rng.bounded(quint32(qMax(1, files.size())))));
            VYRItemContainer *target = targets.at(int(rng.bounded(quint32(targets.size()))));
            if (item && !within(target, item) && target != item->getParent())
                root->moveItem(item->getFullPath(), target->getFullPath());
        }
        step("op", n);
        const quint32 then = rng.bounded(10u);
        if (then < 3) {
            if (v->save() != 0)
                return 7;
            step("saved", n);
        } else if (then < 6) {
            // the heartbeat's lazy save (a bound only: it comes within milliseconds)
            QElapsedTimer bound;
            bound.start();
            while (v->isModified() || v->isSaving()) {
                if (bound.elapsed() > 20000)
                    return 11;
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            }
            step("rested", n);
        } else if (then < 8) {
            // the lazy save starts, and the changes go on while it runs
            QElapsedTimer bound;
            bound.start();
            while (v->isModified() && !v->isSaving()) {
                if (bound.elapsed() > 20000)
                    return 11;
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            }
            step("started", n);
        }
    }
    return 0;
}

// Forks before anything of Qt runs: the server has no threads to lose. The
// kill comes from the server too: until it is reaped, the child's process
// id cannot belong to anybody else.
int forkServer(int argc, char **argv)
{
    char line[64];
    unsigned round = 0;
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::sscanf(line, "round %u", &round) != 1)
            return 2;
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0)
            return 8;
        if (pid == 0) {
            // A child that crashes leaves a core file for its backtrace
            // (in the test's working folder), as far as the limit allows.
            rlimit core{};
            if (getrlimit(RLIMIT_CORE, &core) == 0) {
                core.rlim_cur = core.rlim_max;
                setrlimit(RLIMIT_CORE, &core);
            }
            const QByteArray log = QByteArray(argv[3]) + "/child.log";
            if (!std::freopen(log.constData(), "w", stderr))
                _exit(9);
            QCoreApplication app(argc, argv);
            const int r = mixed(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]), round);
            std::printf("exit %d\n", r);
            std::fflush(stdout);
            _exit(r);
        }
        std::printf("child %d\n", int(pid));
        std::fflush(stdout);
        if (!std::fgets(line, sizeof line, stdin) || qstrcmp(line, "kill\n") != 0)
            return 2;
        kill(pid, SIGKILL);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return 10;
        std::printf("ended %d\n", WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[2], "mixed") == 0)
        return forkServer(argc, argv);
    QCoreApplication app(argc, argv);
    if (argc == 2)
        return addsOnly(QString::fromLocal8Bit(argv[1]));
    return 2;
}

// Adding and extracting through the encrypt/decrypt job against plain tools
// on the same data, both sides in one run, in turn, several rounds:
//   big   one 1 GiB file per cipher (ids 1-4: AES128, AES256, AES512,
//         AES1024) against "openssl enc -aes-128-ctr" and "openssl enc -d"
//         (goal: add >= 3.3x openssl's throughput for AES128, >= 2.4x for
//         AES1024; extract >= 1.5x for every cipher); the extraction also
//         against "cp" of the plain file (goal >= 0.9x its speed) and, where
//         installed and FUSE works, against reading the file out of a
//         gocryptfs and a securefs mount (goal: faster in every round)
//   many  10,000 files of 4 KiB in 100 folders against "cp -r": the add with
//         its index saves up to the last one, the extraction up to the
//         job's end (goal: add at most 1.25x cp's time, extract at most
//         1.1x; at most 0.1 ms of processor time a file)
//   bench_job [-n ROUNDS] [-c CIPHER_IDS] [work folder] [big] [many]
// Defaults: 5 rounds, ciphers 1,2,3,4, a temporary folder, both parts (big
// needs ~5 GiB). Every timed side ends with a "sync", so each pays for its
// own writes and no other's. BENCH_NO_LAZY_SAVE=1 turns the heartbeat's
// saves off.

#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace VaultFixture;

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double cpuSeconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Seconds fn takes; *ok turns false when it fails. *cpu: the processor time
// of all this process's threads meanwhile.
double seconds(const std::function<bool()> &fn, bool *ok, double *cpu = nullptr)
{
    const double c = cpuSeconds();
    QElapsedTimer t;
    t.start();
    *ok = fn() && *ok;
    const double wall = t.nsecsElapsed() / 1e9;
    if (cpu)
        *cpu = cpuSeconds() - c;
    return wall;
}

bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Writes back what was left dirty: untimed before a side, timed at its end.
bool settleDisk()
{
    return QProcess::execute(QStringLiteral("sync"), {}) == 0;
}

// A FUSE file system of another program, mounted for the run: its speed on
// the same file is a peer's figure.
struct Peer
{
    QString name;
    QString mount; // empty: not available
    QString cipherDir;
    ~Peer()
    {
        if (!mount.isEmpty())
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mount});
    }
};

void dropCachedPages(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

bool mounted(const QString &path)
{
    for (int i = 0; i < 100; ++i) {
        if (QProcess::execute(QStringLiteral("mountpoint"), {QStringLiteral("-q"), path}) == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Mounts program (gocryptfs or securefs) below root; the peer stays
// unavailable when the program or FUSE is missing.
void mountPeer(Peer &peer, const QString &program, const QString &root)
{
    peer.name = program;
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty() || !QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return;
    peer.cipherDir = root + QLatin1Char('/') + program + QStringLiteral("-cipher");
    const QString mount = root + QLatin1Char('/') + program + QStringLiteral("-plain");
    QDir().mkpath(peer.cipherDir);
    QDir().mkpath(mount);
    const QString pass = QStringLiteral("bench-password");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (program == QLatin1String("gocryptfs")) {
        p.start(exe, {"-init", "-q", "-extpass", "echo " + pass, peer.cipherDir});
        p.waitForFinished(-1);
        p.start(exe, {"-q", "-extpass", "echo " + pass, peer.cipherDir, mount});
    } else {
        p.start(exe, {"create", "--pass", pass, peer.cipherDir});
        p.waitForFinished(-1);
        p.start(exe, {"mount", "-b", "--pass", pass, peer.cipherDir, mount});
    }
    p.waitForFinished(-1);
    if (mounted(mount))
        peer.mount = mount;
    else
        fprintf(stderr, "%s could not be mounted: left out\n", qPrintable(program));
}

bool makeBigFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray block = TestSupport::pseudoRandomBytes(1 << 20, 42);
    for (qint64 done = 0; done < size; done += block.size()) {
        if (f.write(block) != block.size())
            return false;
    }
    return true;
}

void removeVaults()
{
    for (VYRItem *c : VYRFileSystem::instance()->getChildren()) {
        if (auto *v = qobject_cast<VYRVault *>(c)) {
            const QString folder = v->getPhysicalPath_imp();
            v->unload();
            FileUtils::removeDir(folder, false);
        }
    }
    VYRFileSystem::instance()->clearChildren();
}

struct Sides
{
    std::vector<double> tool, job, jobCpu, ratio; // ratio: tool/job for speeds, job/tool for times
    void add(double t, double j, double cpu, bool speed)
    {
        tool.push_back(t);
        job.push_back(j);
        jobCpu.push_back(cpu);
        ratio.push_back(speed ? t / j : j / t);
    }
    QString text(const char *toolName) const
    {
        const auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
        return QStringLiteral("job %1 s (cpu %7 s), %2 %3 s, ratio median %4 (min %5, max %6)")
            .arg(median(job), 0, 'f', 2)
            .arg(QLatin1String(toolName))
            .arg(median(tool), 0, 'f', 2)
            .arg(median(ratio), 0, 'f', 2)
            .arg(*lo, 0, 'f', 2)
            .arg(*hi, 0, 'f', 2)
            .arg(median(jobCpu), 0, 'f', 2);
    }
};

bool copyFile(const QString &from, const QString &to)
{
    return runTool(QStringLiteral("cp"), {from, to});
}

bool benchOneFile(const QString &root, int rounds, const QList<int> &ciphers)
{
    bool ok = true;
    const qint64 big = qint64(1) << 30;
    const QString src = root + QStringLiteral("/big.bin");
    if (!makeBigFile(src, big))
        return false;
    const QString hexKey = QStringLiteral("000102030405060708090a0b0c0d0e0f");
    const QString hexIv = QStringLiteral("a1a2a3a4a5a6a7a80000000000000000");
    const QString sslOut = root + QStringLiteral("/big.ssl");
    const QString sslBack = root + QStringLiteral("/big.ssl.out");
    const QString out = root + QStringLiteral("/big.out");
    Peer peers[2];
    mountPeer(peers[0], QStringLiteral("gocryptfs"), root);
    mountPeer(peers[1], QStringLiteral("securefs"), root);
    for (Peer &peer : peers) {
        if (!peer.mount.isEmpty() && !(copyFile(src, peer.mount + QStringLiteral("/big.bin")) && settleDisk()))
            peer.mount.clear();
    }

    printf("one file of 1 GiB, %d rounds; each side timed up to its sync; ratio = the peer's time / the job's "
           "(the job's throughput as a multiple of the peer's)\n",
           rounds);
    for (const int cipherId : ciphers) {
        Sides add, extract, addCp, extractCp, extractPeer[2];
        for (int round = 0; round < rounds && ok; ++round) {
            settleDisk();
            const double sslEnc = seconds([&] {
                return runTool(QStringLiteral("openssl"), {"enc", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", src, "-out", sslOut})
                    && settleDisk();
            }, &ok);
            settleDisk();
            const double sslDec = seconds([&] {
                return runTool(QStringLiteral("openssl"), {"enc", "-d", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", sslOut, "-out", sslBack})
                    && settleDisk();
            }, &ok);
            QFile::remove(sslOut);
            QFile::remove(sslBack);
            settleDisk();
            const double cp = seconds([&] { return copyFile(src, out) && settleDisk(); }, &ok);
            QFile::remove(out);
            double peerGet[2] = {0, 0};
            for (int i = 0; i < 2; ++i) {
                if (peers[i].mount.isEmpty())
                    continue;
                settleDisk();
                // The plain file's pages the mount kept go: the peer deciphers
                // as the job does, from its cipher file in the cache.
                dropCachedPages(peers[i].mount + QStringLiteral("/big.bin"));
                peerGet[i] = seconds([&] { return copyFile(peers[i].mount + QStringLiteral("/big.bin"), out) && settleDisk(); }, &ok);
                QFile::remove(out);
            }

            VYRVault *v = createVault(VYRFileSystem::instance(), root + QStringLiteral("/vault"),
                                      QStringLiteral("B"), testKey(), cipherId);
            if (!v)
                return false;
            VYRCryptoThread job;
            settleDisk();
            double addCpu = 0, getCpu = 0;
            const double jobAdd = seconds([&] {
                return JobDriver::addFile(job, src, v->getName()) == 0 && v->save() == 0 && settleDisk();
            }, &ok, &addCpu);
            settleDisk();
            const double jobGet = seconds([&] {
                return JobDriver::extract(job, v->getName() + QStringLiteral("/big.bin"), out) == 0
                    && job.endJob() == 0 && settleDisk();
            }, &ok, &getCpu);
            ok = ok && QFileInfo(out).size() == big;
            QFile::remove(out);
            removeVaults();
            add.add(sslEnc, jobAdd, addCpu, true);
            extract.add(sslDec, jobGet, getCpu, true);
            addCp.add(cp, jobAdd, addCpu, true);
            extractCp.add(cp, jobGet, getCpu, true);
            for (int i = 0; i < 2; ++i) {
                if (!peers[i].mount.isEmpty())
                    extractPeer[i].add(peerGet[i], jobGet, getCpu, true);
            }
        }
        const QString name = VYRCipherProps(cipherId).name();
        printf("  %s (id %d) add: %s\n", qPrintable(name), cipherId, qPrintable(add.text("openssl enc")));
        printf("  %s (id %d) extract: %s\n", qPrintable(name), cipherId, qPrintable(extract.text("openssl enc -d")));
        printf("  %s (id %d) add against cp: %s\n", qPrintable(name), cipherId, qPrintable(addCp.text("cp")));
        printf("  %s (id %d) extract against cp: %s (goal >= 0.90)\n", qPrintable(name), cipherId,
               qPrintable(extractCp.text("cp")));
        for (int i = 0; i < 2; ++i) {
            if (!peers[i].mount.isEmpty())
                printf("  %s (id %d) extract against %s: %s (goal: min > 1)\n", qPrintable(name), cipherId,
                       qPrintable(peers[i].name), qPrintable(extractPeer[i].text(qPrintable(peers[i].name))));
        }
        fflush(stdout);
    }
    printf("  goals: add >= 3.3 (AES128), >= 2.4 (AES1024) of openssl; extract >= 1.5 of openssl (every cipher)\n");
    QFile::remove(src);
    return ok;
}

bool benchManyFiles(const QString &root, int rounds)
{
    bool ok = true;
    const int count = 10000;
    const QString tree = root + QStringLiteral("/tree");
    for (int d = 0; d < 100; ++d) {
        for (int f = 0; f < 100; ++f) {
            if (!TestSupport::writeFile(tree + QStringLiteral("/d%1/f%2.txt").arg(d).arg(f),
                                        TestSupport::pseudoRandomBytes(4096, quint32(d * 100 + f))))
                return false;
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_NO_LAZY_SAVE")) {
        VYRVault::Timings t;
        t.restMs = 1 << 30;
        VYRVault::setDefaultTimings(t);
    }
    const QString copy = root + QStringLiteral("/copy");
    const QString out = root + QStringLiteral("/out");
    Sides add, extract;
    std::vector<double> saves; // the add's last save, with the flush of the new data
    std::vector<double> syncs, cpSyncs; // the closing sync of each side
    for (int round = 0; round < rounds && ok; ++round) {
        settleDisk();
        double cpSync = 0;
        const double cp = seconds([&] {
            return runTool(QStringLiteral("cp"), {"-r", tree, copy}) && (cpSync = seconds(settleDisk, &ok), ok);
        }, &ok);
        cpSyncs.push_back(cpSync);
        FileUtils::removeDir(copy, false);

        VYRVault *v = createVault(VYRFileSystem::instance(), root + QStringLiteral("/vault"), QStringLiteral("M"),
                                  testKey(), 4);
        if (!v)
            return false;
        VYRCryptoThread job;
        int files = 0;
        settleDisk();
        double addCpu = 0, getCpu = 0;
        double save = 0, sync = 0;
        const double jobAdd = seconds([&] {
            return JobDriver::addTree(job, {tree}, v, QStringLiteral("M"), &files) == 0
                && (save = seconds([&] { return v->save() == 0; }, &ok), ok) && (sync = seconds(settleDisk, &ok), ok);
        }, &ok, &addCpu);
        saves.push_back(save);
        syncs.push_back(sync);
        ok = ok && files == count;
        job.endJob();
        settleDisk();
        const double jobGet = seconds([&] {
            return JobDriver::extractTree(job, {v->childByName(QStringLiteral("tree"))}, out) == 0
                && job.endJob() == 0 && settleDisk();
        }, &ok, &getCpu);
        ok = ok && QFileInfo(out + QStringLiteral("/tree/d99/f99.txt")).size() == 4096;
        FileUtils::removeDir(out, false);
        removeVaults();
        add.add(cp, jobAdd, addCpu, false);
        extract.add(cp, jobGet, getCpu, false);
    }
    printf("10,000 files of 4 KiB in 100 folders, %d rounds; each side timed up to its sync; ratio = the job's "
           "time / cp -r's\n",
           rounds);
    printf("  add with index saves: %s (goal <= 1.25)\n", qPrintable(add.text("cp -r")));
    printf("    of which the last save: %.2f s, the closing sync %.2f s (cp -r's sync %.2f s)\n", median(saves),
           median(syncs), median(cpSyncs));
    printf("  extract: %s (goal <= 1.10)\n", qPrintable(extract.text("cp -r")));
    printf("  processor time a file: add %.3f ms, extract %.3f ms (goal <= 0.100 ms)\n",
           median(add.jobCpu) * 1000 / count, median(extract.jobCpu) * 1000 / count);
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 5;
    const int n = args.indexOf(QStringLiteral("-n"));
    if (n >= 0 && n + 1 < args.size()) {
        rounds = qMax(1, args.at(n + 1).toInt());
        args.erase(args.begin() + n, args.begin() + n + 2);
    }
    QList<int> ciphers{1, 2, 3, 4};
    const int c = args.indexOf(QStringLiteral("-c"));
    if (c >= 0 && c + 1 < args.size()) {
        ciphers.clear();
        for (const QString &id : args.at(c + 1).split(QLatin1Char(',')))
            if (id.toInt() >= 1 && id.toInt() <= 4)
                ciphers << id.toInt();
        args.erase(args.begin() + c, args.begin() + c + 2);
    }
    const bool big = args.contains(QStringLiteral("big"));
    const bool many = args.contains(QStringLiteral("many"));
    args.removeAll(QStringLiteral("big"));
    args.removeAll(QStringLiteral("many"));
    QTemporaryDir tmp(args.isEmpty() ? QString() : args.first() + QStringLiteral("/bench_job-XXXXXX"));
    if (!tmp.isValid())
        return 1;
    bool ok = true;
    if (big || !many)
        ok = benchOneFile(tmp.path(), rounds, ciphers) && ok;
    if (many || !big)
        ok = benchManyFiles(tmp.path(), rounds) && ok;
    return ok ? 0 : 1;
}

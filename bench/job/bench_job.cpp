// Adding and extracting through the encrypt/decrypt job against plain tools
// on the same data, both sides in one run, in turn, several rounds:
//   big   one 1 GiB file per cipher (ids 1-4: AES128, AES256, AES512,
//         AES1024) against "openssl enc -aes-128-ctr" and "openssl enc -d"
//         (goal: add >= 3.3x openssl's throughput for AES128, >= 2.4x for
//         AES1024; extract >= 1.5x for every cipher)
//   many  10,000 files of 4 KiB in 100 folders against "cp -r": the add with
//         its index saves up to the last one, the extraction up to the
//         job's end (goal: each at most 3x cp's time)
//   bench_job [-n ROUNDS] [work folder] [big] [many]
// Defaults: 3 rounds, a temporary folder, both parts (big needs ~4 GiB).
// The disk is synced before each timed side, so no side pays for another's
// writes. BENCH_NO_LAZY_SAVE=1 turns the heartbeat's saves off.

#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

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

// Writes back what was left dirty, untimed.
void settleDisk()
{
    QProcess::execute(QStringLiteral("sync"), {});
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

bool benchOneFile(const QString &root, int rounds)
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

    printf("one file of 1 GiB, %d rounds; ratio = openssl's time / the job's (its throughput as a multiple of "
           "openssl's)\n",
           rounds);
    for (int cipherId = 1; cipherId <= 4; ++cipherId) {
        Sides add, extract;
        for (int round = 0; round < rounds && ok; ++round) {
            settleDisk();
            const double sslEnc = seconds([&] {
                return runTool(QStringLiteral("openssl"), {"enc", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", src, "-out", sslOut});
            }, &ok);
            settleDisk();
            const double sslDec = seconds([&] {
                return runTool(QStringLiteral("openssl"), {"enc", "-d", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", sslOut, "-out", sslBack});
            }, &ok);
            QFile::remove(sslOut);
            QFile::remove(sslBack);

            VYRVault *v = createVault(VYRFileSystem::instance(), root + QStringLiteral("/vault"),
                                      QStringLiteral("B"), testKey(), cipherId);
            if (!v)
                return false;
            VYRCryptoThread job;
            settleDisk();
            double addCpu = 0, getCpu = 0;
            const double jobAdd = seconds([&] { return JobDriver::addFile(job, src, v->getName()) == 0; }, &ok, &addCpu);
            settleDisk();
            const double jobGet = seconds([&] {
                return JobDriver::extract(job, v->getName() + QStringLiteral("/big.bin"), out) == 0
                    && job.endJob() == 0;
            }, &ok, &getCpu);
            ok = ok && QFileInfo(out).size() == big;
            QFile::remove(out);
            removeVaults();
            add.add(sslEnc, jobAdd, addCpu, true);
            extract.add(sslDec, jobGet, getCpu, true);
        }
        printf("  %s (id %d) add: %s\n", qPrintable(VYRCipherProps(cipherId).name()), cipherId,
               qPrintable(add.text("openssl enc")));
        printf("  %s (id %d) extract: %s\n", qPrintable(VYRCipherProps(cipherId).name()), cipherId,
               qPrintable(extract.text("openssl enc -d")));
        fflush(stdout);
    }
    printf("  goals: add >= 3.3 (AES128), >= 2.4 (AES1024); extract >= 1.5 (every cipher)\n");
    QFile::remove(src);
    return ok;
}

bool benchManyFiles(const QString &root, int rounds)
{
    bool ok = true;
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
    for (int round = 0; round < rounds && ok; ++round) {
        settleDisk();
        const double cp = seconds([&] { return runTool(QStringLiteral("cp"), {"-r", tree, copy}); }, &ok);
        FileUtils::removeDir(copy, false);

        VYRVault *v = createVault(VYRFileSystem::instance(), root + QStringLiteral("/vault"), QStringLiteral("M"),
                                  testKey(), 4);
        if (!v)
            return false;
        VYRCryptoThread job;
        int files = 0;
        settleDisk();
        double addCpu = 0, getCpu = 0;
        double save = 0;
        const double jobAdd = seconds([&] {
            bool saved = true;
            return JobDriver::addTree(job, {tree}, v, QStringLiteral("M"), &files) == 0
                && (save = seconds([&] { return v->save() == 0; }, &saved), saved);
        }, &ok, &addCpu);
        saves.push_back(save);
        ok = ok && files == 10000;
        job.endJob();
        settleDisk();
        const double jobGet = seconds([&] {
            return JobDriver::extractTree(job, {v->childByName(QStringLiteral("tree"))}, out) == 0
                && job.endJob() == 0;
        }, &ok, &getCpu);
        ok = ok && QFileInfo(out + QStringLiteral("/tree/d99/f99.txt")).size() == 4096;
        FileUtils::removeDir(out, false);
        removeVaults();
        add.add(cp, jobAdd, addCpu, false);
        extract.add(cp, jobGet, getCpu, false);
    }
    printf("10,000 files of 4 KiB in 100 folders, %d rounds; ratio = the job's time / cp -r's (goal <= 3)\n", rounds);
    printf("  add with index saves: %s\n", qPrintable(add.text("cp -r")));
    printf("    of which the last save: %.2f s\n", median(saves));
    printf("  extract: %s\n", qPrintable(extract.text("cp -r")));
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    const int n = args.indexOf(QStringLiteral("-n"));
    if (n >= 0 && n + 1 < args.size()) {
        rounds = qMax(1, args.at(n + 1).toInt());
        args.erase(args.begin() + n, args.begin() + n + 2);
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
        ok = benchOneFile(tmp.path(), rounds) && ok;
    if (many || !big)
        ok = benchManyFiles(tmp.path(), rounds) && ok;
    return ok ? 0 : 1;
}

// Adding and extracting through the encrypt/decrypt job against plain tools
// on the same data: one 1 GiB file against "openssl enc -aes-128-ctr", and
// 10,000 files of 4 KiB in 100 folders against "cp -r".
//   bench_job [work folder] [many]   (default: a temporary folder; needs
//   ~4 GiB; "many" runs the many-files part alone)

#include "jobdriver.h"
#include "testsupport.h"
#include "vaultfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace VaultFixture;

namespace {
double seconds(const std::function<bool()> &fn, bool *ok)
{
    QElapsedTimer t;
    t.start();
    *ok = fn() && *ok;
    return t.nsecsElapsed() / 1e9;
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

bool benchOneFile(const QString &root)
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

    printf("one file of 1 GiB (speed ratio = openssl time / job time; goal id 1 >= 0.8, id 4 >= 0.45)\n");
    for (int cipherId : {1, 4}) {
        // the tool first, on the same warm source
        const double sslEnc = seconds([&] {
            return runTool(QStringLiteral("openssl"), {"enc", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", src, "-out", sslOut});
        }, &ok);
        const double sslDec = seconds([&] {
            return runTool(QStringLiteral("openssl"), {"enc", "-d", "-aes-128-ctr", "-K", hexKey, "-iv", hexIv, "-in", sslOut, "-out", sslBack});
        }, &ok);
        QFile::remove(sslOut);
        QFile::remove(sslBack);

        const QString folder = root + QStringLiteral("/vault%1").arg(cipherId);
        VYRVault *v = createVault(VYRFileSystem::instance(), folder, QStringLiteral("B%1").arg(cipherId), testKey(), cipherId);
        if (!v)
            return false;
        VYRCryptoThread job;
        const double add = seconds([&] { return JobDriver::addFile(job, src, v->getName()) == 0; }, &ok);
        const QString out = root + QStringLiteral("/big.out");
        const double extract = seconds([&] {
            return JobDriver::extract(job, v->getName() + QStringLiteral("/big.bin"), out) == 0;
        }, &ok);
        ok = ok && QFileInfo(out).size() == big;
        QFile::remove(out);
        printf("  id %d: add %.2f s (openssl enc %.2f s) ratio %.2f; extract %.2f s (openssl -d %.2f s) ratio %.2f\n",
               cipherId, add, sslEnc, sslEnc / add, extract, sslDec, sslDec / extract);
        fflush(stdout);
        VYRFileSystem::instance()->clearChildren();
        FileUtils::removeDir(folder, false);
    }
    QFile::remove(src);
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench_job-XXXXXX") : QString());
    if (!tmp.isValid())
        return 1;
    const QString root = tmp.path();
    bool ok = true;
    const bool manyOnly = argc > 2 && qstrcmp(argv[2], "many") == 0;
    if (!manyOnly && !benchOneFile(root))
        return 1;

    // 10,000 files of 4 KiB in 100 folders
    const QString tree = root + QStringLiteral("/tree");
    for (int d = 0; d < 100; ++d) {
        for (int f = 0; f < 100; ++f) {
            if (!TestSupport::writeFile(tree + QStringLiteral("/d%1/f%2.txt").arg(d).arg(f),
                                        TestSupport::pseudoRandomBytes(4096, quint32(d * 100 + f))))
                return 1;
        }
    }
    const double cp = seconds([&] { return runTool(QStringLiteral("cp"), {"-r", tree, root + QStringLiteral("/copy")}); }, &ok);
    FileUtils::removeDir(root + QStringLiteral("/copy"), false);
    if (qEnvironmentVariableIsSet("BENCH_NO_LAZY_SAVE")) {
        VYRVault::Timings t;
        t.restMs = 1 << 30;
        VYRVault::setDefaultTimings(t);
    }
    VYRVault *v = createVault(VYRFileSystem::instance(), root + QStringLiteral("/vault-many"), QStringLiteral("M"), testKey(), 4);
    if (!v)
        return 1;
    VYRCryptoThread job;
    int files = 0;
    const double add = seconds([&] {
        return JobDriver::addTree(job, {tree}, v, QStringLiteral("M"), &files) == 0 && v->save() == 0;
    }, &ok);
    printf("10,000 files of 4 KiB in 100 folders: add with index saves %.2f s, cp -r %.2f s, ratio %.2f (goal <= 3)\n",
           add, cp, add / cp);
    ok = ok && files == 10000;
    VYRFileSystem::instance()->clearChildren();
    return ok ? 0 : 1;
}

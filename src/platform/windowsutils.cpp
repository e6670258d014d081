/*
 * Checks file signatures, reads the mouse state, opens files and web pages, and sets file times
 * and attributes through Linux, Qt and desktop tools. VerifyEmbeddedSignature() takes a detached
 * signature from beside the file and the PEM from trustedPublicKey(), and verifyFile() then picks
 * streamed or one-call checking by key type. openFileInEditor() asks xdg-mime for a handler before
 * xdg-open is started. Attribute changes pass through FileWork and take effect on FAT volumes
 * only. The key override and the mouse source are shared by the whole process, behind a mutex and
 * an atomic.
 */
#include "windowsutils.h"

#include "opensslhandles.h"

#include "atomicfile.h"
#include "eintr.h"
#include "filework.h"
#include "platformresources.h"
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace {

// The maker's update-signing key (ECDSA P-256, SHA-256 signatures).
const char kBuiltInPublicKey[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAET3xBT6M4g3yITjgjH0zt+iLDoR07\n"
    "p0jzj64hpEV2jVnl88WKQlWhfwL3eJpDl3e3IS9FCC+QGWtCuiZbn3sbaw==\n"
    "-----END PUBLIC KEY-----\n";

// A detached signature is small; anything bigger is not one.
const qint64 kMaxSignatureSize = 16 * 1024;
// Reading in pieces keeps memory use the same for a file of any size.
const qint64 kReadChunk = 64 * 1024;

QMutex g_keyMutex;
// Guarded by g_keyMutex. Empty means that no override is set and the built-in key applies.
QByteArray g_trustedKey;

// A program without a QGuiApplication has no button state to ask for, so it reports no button.
Qt::MouseButtons defaultMouseButtons()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Qt::NoButton;
    return QGuiApplication::mouseButtons();
}

std::atomic<WindowsUtils::MouseButtonsSource> g_mouseSource{nullptr};

// Returns null when the text holds no readable key. The BIO reads pem in place without copying it,
// which works because the BIO is gone before this function returns.
std::unique_ptr<EVP_PKEY, PkeyFree> readPublicKey(const QByteArray &pem)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

// OpenSSL verifies these two key types only through the single call EVP_DigestVerify(), not
// through Update and Final, so verifyFile() has to know the type before it starts.
bool isOneShotKey(EVP_PKEY *key)
{
    const int id = EVP_PKEY_get_base_id(key);
    return id == EVP_PKEY_ED25519 || id == EVP_PKEY_ED448;
}

// ReadError is kept apart from Bad so that a failing disk is not reported as a wrong signature.
enum class Check { Good, Bad, ReadError };

// Verifies the signature over the whole file content.
Check verifyFile(QFile &file, EVP_PKEY *key, const QByteArray &signature)
{
    // A failure to set up OpenSSL counts as Bad, so no error path ends in Good.
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx)
        return Check::Bad;
    const auto sig = reinterpret_cast<const unsigned char *>(signature.constData());
    if (isOneShotKey(key)) {
        // Ed25519/Ed448 sign the message itself, not a digest of it.
        const QByteArray all = file.readAll();
        // On a read error readAll() returns what it got so far, so the error state has to be asked
        // for separately.
        if (file.error() != QFileDevice::NoError)
            return Check::ReadError;
        if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1)
            return Check::Bad;
        // The result is 1 for a match, 0 for a mismatch and may be negative for other errors, so
        // only exactly 1 counts as Good. A test for nonzero would accept errors.
        const int rc = EVP_DigestVerify(ctx.get(), sig, size_t(signature.size()),
                                        reinterpret_cast<const unsigned char *>(all.constData()), size_t(all.size()));
        return rc == 1 ? Check::Good : Check::Bad;
    }
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key) != 1)
        return Check::Bad;
    QByteArray buffer(int(kReadChunk), Qt::Uninitialized);
    for (;;) {
        // A file of 150 KiB arrives as 64, 64 and 22 KiB, and the next read returns 0 and ends the
        // loop.
        const qint64 n = file.read(buffer.data(), kReadChunk);
        if (n < 0)
            return Check::ReadError;
        if (n == 0)
            break;
        if (EVP_DigestVerifyUpdate(ctx.get(), buffer.constData(), size_t(n)) != 1)
            return Check::Bad;
    }
    const int rc = EVP_DigestVerifyFinal(ctx.get(), sig, size_t(signature.size()));
    return rc == 1 ? Check::Good : Check::Bad;
}

// Asks about the open descriptor rather than the path, so the answer and the ioctl that follows
// concern the same file.
bool isFatVolume(int fd)
{
    struct statfs sf;
    return ::fstatfs(fd, &sf) == 0 && (unsigned long)sf.f_type == 0x4d44;
}

// O_NOFOLLOW makes a link fail instead of leading to its target, and O_NONBLOCK keeps a named pipe
// from blocking the open. Read access is enough, which also lets folders be opened. The caller
// closes the descriptor.
int openForAttributes(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    return retryOnEintr(
        [&] { return ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
}

// True means that the file is there, whether written now or found. An existing file is left as it
// is, so a user's own version survives. initPlatformResources() must have run before, or the
// resource cannot be opened.
bool writeResourceIfMissing(const QString &folder, const QString &name)
{
    const QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(target))
        return true;
    QFile res(QStringLiteral(":/res/") + name);
    if (!res.open(QIODevice::ReadOnly)) {
        VYR_ERROR << "missing resource" << res.fileName();
        return false;
    }
    QString error;
    if (!AtomicFile::write(target, res.readAll(), &error)) {
        VYR_ERROR << "cannot write" << target << error;
        return false;
    }
    return true;
}

} // namespace

bool WindowsUtils::is64BitWindows()
{
    // Qt looks at the running system, not at the build, so a 32-bit x86 program on a 64-bit kernel
    // gets true.
    return QSysInfo::currentCpuArchitecture() != QLatin1String("i386");
}

QString WindowsUtils::signaturePath(const QString &path)
{
    // The suffix follows the full name: setup.bin has its signature in setup.bin.sig.
    return path + QStringLiteral(".sig");
}

// The text is not checked here; an unreadable key shows up only as TrustNotTrusted in a later
// verification. An empty value brings back the built-in key.
void WindowsUtils::setTrustedPublicKey(const QByteArray &pem)
{
    QMutexLocker lock(&g_keyMutex);
    g_trustedKey = pem;
}

QByteArray WindowsUtils::trustedPublicKey()
{
    // The lock covers only the copying of the value, so the caller can parse the key without
    // holding it.
    QMutexLocker lock(&g_keyMutex);
    return g_trustedKey.isEmpty() ? builtInPublicKey() : g_trustedKey;
}

QByteArray WindowsUtils::builtInPublicKey()
{
    return QByteArray(kBuiltInPublicKey);
}

// Runs the cheap tests first and reads the whole file last. A missing, empty or unreadable
// signature gives TrustNotSigned; an oversized one, an unusable key or a mismatch gives
// TrustNotTrusted. TrustVerified comes from Check::Good alone.
int WindowsUtils::VerifyEmbeddedSignature(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        VYR_ERROR << "file" << path << "does not exist";
        return TrustFileMissing;
    }

    const QString sigPath = signaturePath(path);
    const QFileInfo sigInfo(sigPath);
    if (!sigInfo.exists() || (sigInfo.isFile() && sigInfo.size() == 0)) {
        VYR_ERROR << QStringLiteral("The file %1 is not signed.").arg(path);
        return TrustNotSigned;
    }
    QFile sigFile(sigPath);
    if (!sigInfo.isFile() || !sigFile.open(QIODevice::ReadOnly)) {
        VYR_ERROR << QStringLiteral("An unknown error occurred trying to verify the signature of the %1 file.").arg(path);
        return TrustNotSigned;
    }
    // Asks for one byte more than allowed, so an oversized file shows without being read whole:
    // 16384 bytes pass the size test below, 16385 do not.
    const QByteArray signature = sigFile.read(kMaxSignatureSize + 1);
    if (sigFile.error() != QFileDevice::NoError) {
        VYR_ERROR << QStringLiteral("An unknown error occurred trying to verify the signature of the %1 file.").arg(path);
        return TrustNotSigned;
    }
    if (signature.size() > kMaxSignatureSize) {
        VYR_ERROR << QStringLiteral("The signature is present, but not trusted. %1 file.").arg(path);
        return TrustNotTrusted;
    }

    const auto key = readPublicKey(trustedPublicKey());
    if (!key) {
        // A broken key setting must never let anything through.
        VYR_ERROR << "the trusted public key cannot be read";
        VYR_ERROR << QStringLiteral("The signature is present, but not trusted. %1 file.").arg(path);
        return TrustNotTrusted;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VYR_ERROR << QStringLiteral("Error is %1").arg(int(TrustReadError)) << file.errorString();
        return TrustReadError;
    }
    switch (verifyFile(file, key.get(), signature)) {
    case Check::Good:
        VYR_INFO << QStringLiteral("The file %1 is signed and the signature was verified.").arg(path);
        return TrustVerified;
    case Check::ReadError:
        VYR_ERROR << QStringLiteral("Error is %1").arg(int(TrustReadError)) << file.errorString();
        return TrustReadError;
    case Check::Bad:
        break;
    }
    VYR_ERROR << QStringLiteral("The signature is present, but not trusted. %1 file.").arg(path);
    return TrustNotTrusted;
}

Qt::MouseButtons WindowsUtils::mouseButtons()
{
    // Loaded once, so that the test and the call use the same pointer even if another thread
    // replaces it. Null selects the default source.
    const MouseButtonsSource source = g_mouseSource.load();
    const Qt::MouseButtons raw = source ? source() : defaultMouseButtons();
    // Qt already reports the primary button as the left one when the
    // buttons are swapped.
    return (raw & Qt::LeftButton) ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
}

void WindowsUtils::setMouseButtonsSource(MouseButtonsSource source)
{
    g_mouseSource.store(source);
}

// True also stands for "cannot tell". False needs a known type and an xdg-mime that ran to its end
// for each name without once naming an application.
bool WindowsUtils::hasDefaultApplication(const QString &path)
{
    const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path);
    if (!type.isValid()) {
        // No type database: we cannot tell, the opener decides.
        return true;
    }
    // The parent types count too: a C++ source file is also text/plain, so a plain text editor is
    // enough for it.
    QStringList names;
    names << type.name() << type.allAncestors();
    // Run off the GUI thread (DesktopOpener): the script may take long on a
    // busy machine, and an answer that came too late is no answer.
    const int waitMs = 120000;
    for (const QString &name : qAsConst(names)) {
        QProcess query;
        query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), name});
        if (!query.waitForStarted(waitMs)) {
            // Without xdg-mime we cannot tell; let the opener decide.
            VYR_WARNING << "xdg-mime cannot be started:" << query.errorString();
            return true;
        }
        if (!query.waitForFinished(waitMs)) {
            // kill() only sends the signal; the short wait lets the process end before its
            // QProcess is destroyed.
            query.kill();
            query.waitForFinished(1000);
            VYR_WARNING << "xdg-mime did not answer for" << name;
            return true;
        }
        // xdg-mime can succeed and print nothing when no default is set, so the exit code alone is
        // not enough.
        if (query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
            && !query.readAllStandardOutput().trimmed().isEmpty())
            return true;
    }
    return false;
}

// True says only that the opener was started, or that Qt accepted the request, not that an
// application showed the file.
bool WindowsUtils::openWithApplication(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The desktop's own opener, as Qt's X11 services start it, on any
    // platform plugin; left running, it ends with the application it started.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // The encoded URL keeps special characters intact: a space in the file name is passed as %20.
    return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

bool WindowsUtils::openFileInEditor(const QString &path)
{
    const QFileInfo info(path);
    const QString abs = info.absoluteFilePath();
    VYR_DEBUG << "opening filename" << abs;
    // Tested here because the detached opener could not report a missing file back.
    if (!info.exists()) {
        VYR_ERROR << "file" << abs << "does not exist";
        return false;
    }
    if (!hasDefaultApplication(abs)) {
        VYR_WARNING << "no application is associated with" << abs;
        return false;
    }
    return openWithApplication(abs);
}

// Can hold the calling thread for up to 5 seconds while the opener starts and another 1.5 seconds
// for its answer. Exit code 0 within that time gives true, another code gives false.
bool WindowsUtils::openWebPage(const QUrl &url)
{
    // xdg-open's exit code tells whether a browser took the page, but it
    // stays until the browser ends when it starts one in the foreground: a
    // run that lasts past the wait counts as a browser showing the page.
    auto *opener = new QProcess;
    // Nobody reads the output, and QProcess would otherwise collect whatever a browser prints for
    // as long as it runs.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    if (!opener->waitForStarted(5000)) {
        delete opener;
        VYR_WARNING << "xdg-open cannot be started; Qt looks for a browser";
        return QDesktopServices::openUrl(url);
    }
    if (!opener->waitForFinished(1500)) {
        // Left running: deleting it would end the browser.
        QObject::connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), opener,
                         &QObject::deleteLater);
        return true;
    }
    const bool ok = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    if (!ok)
        VYR_WARNING << "no browser opened" << url.toString() << "xdg-open exit code" << opener->exitCode();
    delete opener;
    return ok;
}

bool WindowsUtils::setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps a named pipe without a reader from blocking here. A link is followed,
    // unlike in openForAttributes().
    const int fd = retryOnEintr([&] { return ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0)
        return false;
    const bool ok = setFileTimes(fd, created, modified);
    ::close(fd);
    return ok;
}

// The date and time are taken as local wall-clock time whatever zone the value carries: 12:00
// marked as UTC is stored as 12:00 local. The descriptor stays open for the caller.
bool WindowsUtils::setFileTimes(int fd, const QDateTime &created, const QDateTime &modified)
{
    Q_UNUSED(created) // Linux file systems keep the birth time to themselves.
    const QDateTime local(modified.date(), modified.time(), Qt::LocalTime);
    const qint64 ms = local.toMSecsSinceEpoch();
    struct timespec times[2];
    // Rounds down for times before 1970, because tv_nsec must not be negative: -1500 ms gives -1 -
    // 1 = -2 seconds and (-500 + 1000) % 1000 = 500 ms, which together make -1.5 seconds.
    times[0].tv_sec = time_t(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    times[0].tv_nsec = long(((ms % 1000) + 1000) % 1000) * 1000000L;
    // The access time is set to the same moment as the modification time.
    times[1] = times[0];
    // The validity test comes first, so an invalid date leaves the file untouched.
    return local.isValid() && ::futimens(fd, times) == 0;
}

// False when the path cannot be opened, is a link or lies on a volume other than FAT; *attributes
// is then left alone. A null pointer is allowed and only asks whether attributes can be read.
bool WindowsUtils::fileAttributes(const QString &path, quint32 *attributes)
{
    const int fd = openForAttributes(path);
    if (fd < 0)
        return false;
    __u32 attr = 0;
    const bool ok = isFatVolume(fd) && ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attr) == 0;
    ::close(fd);
    if (ok && attributes)
        *attributes = quint32(attr);
    return ok;
}

// Does the work on the calling thread and reports failures only in the debug log.
void WindowsUtils::setFileAttributesNow(const QString &path, quint32 attributes)
{
    const int fd = openForAttributes(path);
    if (fd < 0) {
        VYR_DEBUG << "invalid attributes for file" << path;
        return;
    }
    if (!isFatVolume(fd)) {
        // Only FAT keeps attributes; hidden means a dot name elsewhere.
        VYR_DEBUG << "no file attributes on this volume for" << path;
        ::close(fd);
        return;
    }
    __u32 current = 0;
    if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &current) != 0) {
        VYR_DEBUG << "invalid attributes for file" << path;
    } else if ((current & attributes) == attributes) {
        // Other bits do not matter for this test: with 0x22 present and 0x02 asked for, 0x22 &
        // 0x02 is 0x02 and nothing is written.
        VYR_DEBUG << "attributes already set for file" << path;
    } else {
        __u32 wanted = attributes;
        if (::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &wanted) != 0)
            VYR_DEBUG << "cannot set attributes for file" << path << errno;
    }
    ::close(fd);
}

void WindowsUtils::setFileAttributes(const QString &path, quint32 attributes)
{
    // Path and attributes are captured by value, so the job does not depend on the caller's
    // variables.
    FileWork::start([path, attributes]() { setFileAttributesNow(path, attributes); });
}

void WindowsUtils::setFolderIcon(const QString &folder)
{
    // Has to come first, since both files are read from the registered resources.
    initPlatformResources();
    writeResourceIfMissing(folder, QStringLiteral("vault.ico"));
    writeResourceIfMissing(folder, QStringLiteral("desktop.ini"));
    // The attributes follow the writes because the files must exist to be opened. If a write
    // failed, this step only logs that too.
    setFileAttributes(folder + QStringLiteral("/vault.ico"), FILE_ATTRIBUTE_HIDDEN);
    setFileAttributes(folder + QStringLiteral("/desktop.ini"), FILE_ATTRIBUTE_HIDDEN);
    // Windows Explorer looks at desktop.ini only in folders marked as system or read-only.
    setFileAttributes(folder, FILE_ATTRIBUTE_SYSTEM);
}

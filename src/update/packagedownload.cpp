/*
 * Downloads a package and then its signature into the work folder, and lets the package be
 * unpacked only after the signature check has passed. start() makes the folder and opens the
 * package file, get() sends each request, and the reply's signals bring the data back through
 * writeChunk() to the file or, for the signature, to memory. m_stage tells the slots which of the
 * two transfers is running, and onFinished() moves it from Package to Signature.
 * completeSignature() then verifies, unpacks and checks the manifest, in that order. Once start()
 * has returned true, an ending other than destruction goes through finish(), which drops the
 * reply, records the result and emits finished().
 */
#include "packagedownload.h"

#include "fileutils.h"
#include "foldercompressor.h"
#include "platformfiles.h"
#include "updateconfig.h"
#include "vyrlogging.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>

namespace {

// The limit is on silence, not on the whole transfer: Qt aborts the request when no bytes move for
// 60 seconds, so a slow download that keeps moving is not cut off.
const int TransferTimeoutMs = 60000;

// Only statuses that send the client to another address count. 304 is left out, as it carries no
// new address.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Turns the manifest's refusal into a sentence for the user, while the untranslated reason from
// checkFolder() goes to the log and to errorString(). Fits gives an empty string, which reason()
// defines as nothing to add.
QString refusalText(PackageManifest::Refusal why, PackageManifest::Mode mode)
{
    switch (why) {
    case PackageManifest::Fits:
        break;
    case PackageManifest::NoManifest:
    case PackageManifest::BadManifest:
        return QCoreApplication::translate("MainWindow", "The package does not say what it contains.");
    case PackageManifest::OtherPlatform:
        return QCoreApplication::translate("MainWindow", "The package is for another system.");
    case PackageManifest::OtherKind:
        return mode == PackageManifest::UpdateMode ? QCoreApplication::translate("MainWindow", "The package is not an update.")
                                                   : QCoreApplication::translate("MainWindow", "The package is not a set-up package.");
    case PackageManifest::Older:
        return QCoreApplication::translate("MainWindow", "This version is older than the one you have.");
    case PackageManifest::SameVersion:
        return QCoreApplication::translate("MainWindow", "This version is the one you have already.");
    case PackageManifest::Incomplete:
        return QCoreApplication::translate("MainWindow", "The package is incomplete.");
    case PackageManifest::UnknownRunningVersion:
        return QCoreApplication::translate("MainWindow", "The version of this program is not known.");
    }
    return QString();
}

// Names the two causes that are not plain damage. Truncated records, corrupt ones and the
// NoFailure value share the general sentence at the end.
QString unpackText(FolderCompressor::Failure why)
{
    switch (why) {
    case FolderCompressor::UnsafePath:
        return QCoreApplication::translate("MainWindow", "The package holds a file name that is not allowed.");
    case FolderCompressor::CannotWrite:
        return QCoreApplication::translate("MainWindow", "The package could not be unpacked into the temporary folder.");
    case FolderCompressor::NoFailure:
    case FolderCompressor::Damaged:
        break;
    }
    return QCoreApplication::translate("MainWindow", "The package is damaged.");
}

} // namespace

PackageDownload::PackageDownload(QObject *parent)
    : QObject(parent)
    , m_work(defaultWorkFolder())
    , m_runningVersion(UpdateConfig::programVersion())
    , m_platform(PackageManifest::currentPlatform())
{
}

// Only an unfinished download is cleared away; a package that was unpacked stays on disk for
// whoever uses it. finish() is not called here, so no finished() signal leaves a half-destroyed
// object.
PackageDownload::~PackageDownload()
{
    if (isRunning()) {
        detachReply();
        m_file.close();
        emptyWorkFolder();
    }
}

void PackageDownload::scaleProgress(qint64 received, qint64 total, int *value, int *maximum)
{
    if (total <= 0) {
        *value = 0;
        *maximum = 0;
        return;
    }
    // Clamping keeps the bar's value within its maximum even when the server sends more than it
    // announced.
    received = qBound<qint64>(0, received, total);
    // Halving both figures keeps their ratio. A total of 3221225472 with 1073741824 received is
    // over the int limit of 2147483647, so one shift gives 1610612736 and 536870912, still one
    // third.
    while (total > std::numeric_limits<int>::max()) {
        total >>= 1;
        received >>= 1;
    }
    *value = int(received);
    *maximum = int(total);
}

// Empty when there is no private base, and start() then refuses, rather than falling back to a
// shared folder.
QString PackageDownload::defaultWorkFolder()
{
    const QString base = PlatformFiles::privateTempBase();
    return base.isEmpty() ? QString() : base + QStringLiteral("/vuziUpdater");
}

// Works on the default folder only; a folder given to setWorkFolder() is not touched.
void PackageDownload::removeLeftovers()
{
    const QString folder = defaultWorkFolder();
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        FileUtils::remove(folder, false);
}

// The name does not depend on the URL, so neither the address nor a redirection can influence
// where the bytes are written.
QString PackageDownload::packageFile() const
{
    return m_work + QStringLiteral("/package.bin");
}

QString PackageDownload::signatureFile() const
{
    return WindowsUtils::signaturePath(packageFile());
}

QString PackageDownload::unpackFolder() const
{
    return m_work + QStringLiteral("/package");
}

// A refusal is reported through the return value and *error only: no finished() signal follows,
// and errorString() and lastResult() keep what the run before left. m_stage leaves Idle only after
// the package file is open, so a refused start never counts as running.
bool PackageDownload::start(const QUrl &url, PackageManifest::Mode mode, QString *error)
{
    auto refuse = [error](const QString &why) {
        VYR_ERROR << why;
        if (error)
            *error = why;
        return false;
    };
    if (isRunning())
        return refuse(QCoreApplication::translate("MainWindow", "A download is already running."));
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return refuse(QCoreApplication::translate("MainWindow", "Only HTTPS addresses are downloaded."));
    // The signature's address is the path plus ".sig", which needs a file name to build on. An
    // address ending in "/" has none and is refused.
    if (url.fileName().isEmpty())
        return refuse(QCoreApplication::translate("MainWindow", "The address names no file."));
    // With an empty folder name packageFile() would be "/package.bin", in the root of the file
    // system.
    if (m_work.isEmpty())
        return refuse(QCoreApplication::translate("MainWindow", "No private folder for the download."));
    // Always a fresh folder: nothing an earlier run or anyone else left.
    if (QFileInfo::exists(m_work) || QFileInfo(m_work).isSymLink())
        FileUtils::remove(m_work, false);
    QString why;
    // The second look at the path catches a removal that did not succeed; going on would mean
    // working in a folder with unknown content.
    if (QFileInfo::exists(m_work) || !PlatformFiles::makePrivateFolder(m_work, &why))
        return refuse(QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), why));
    m_file.setFileName(packageFile());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuse(QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), m_file.errorString()));
    VYR_INFO << "Download file name set to" << packageFile() << "for" << url.toString();
    m_mode = mode;
    m_packageUrl = url;
    m_redirects = 0;
    m_signature.clear();
    m_error.clear();
    m_reason.clear();
    m_stage = Package;
    get(url);
    return true;
}

// Used for the first request, each redirection and the signature. m_current must be the address
// really requested, because a relative redirection target is resolved against it.
void PackageDownload::get(const QUrl &url)
{
    m_current = url;
    QNetworkRequest request(url);
    request.setSslConfiguration(UpdateConfig::sslConfiguration());
    // Redirects are followed here, so that each is checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &PackageDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &PackageDownload::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &PackageDownload::onProgress);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &PackageDownload::onMetaData);
}

// The order matters: abort() emits finished() at once, so m_reply is cleared and the signals are
// cut first, or onFinished() could run in the middle of finish(). deleteLater() is needed because
// the call can come from a slot of this very reply.
void PackageDownload::detachReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// finished(Cancelled) is emitted before this returns, so receivers run inside the call. Without a
// running download nothing is emitted.
void PackageDownload::cancel()
{
    if (!isRunning())
        return;
    VYR_DEBUG << "download was cancelled";
    finish(Cancelled);
}

// Signature bytes are not passed on, since they would set a progress display back to the start
// after the package is complete.
void PackageDownload::onProgress(qint64 received, qint64 total)
{
    if (m_stage == Package && sender() == m_reply)
        emit progress(received, total);
}

void PackageDownload::onMetaData()
{
    if (m_stage != Package || !m_reply || sender() != m_reply)
        return;
    // An announced size is refused before its bytes arrive; a redirection's
    // own body is no part of the package.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool known = false;
    const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && total > 0 && !isRedirect(status))
        roomFor(0, total);
}

// Both callers may be ended by this: on false, finish() has already closed the file and emptied
// the folder. The size limit is inclusive, so with the default of 1073741824 bytes a package of
// exactly that size passes and one byte more does not.
bool PackageDownload::roomFor(qint64 written, qint64 more)
{
    qint64 available = 0;
    const bool tooLarge = written + more > m_maxBytes;
    // Only `more` is taken from the free room, as the bytes in `written` are in the file already.
    // With 12 MiB free and the default reserve of 10 MiB, a chunk of 3 MiB would leave 9 MiB and
    // is refused. When the free room cannot be found out, only the size limit applies.
    if (!tooLarge && !(PlatformFiles::diskSpace(m_work, &available, nullptr) && available - more < m_minFree))
        return true;
    const QString why = QCoreApplication::translate("MainWindow", "The update package is too large.");
    VYR_ERROR << "package download stopped:" << (tooLarge ? "over the size limit" : "too little free room")
              << written + more << "bytes," << available << "free in" << m_work;
    finish(TooLarge, why, why);
    return false;
}

// False means that finish() has run and its receivers may have started something new, so a caller
// must return without touching the download's state.
bool PackageDownload::writeChunk(const QByteArray &data)
{
    if (m_stage == Signature) {
        // Tested before appending, so m_signature never grows beyond 16384 bytes, whatever the
        // server sends.
        if (m_signature.size() + data.size() > MaxSignatureBytes) {
            finish(SignatureFailed, QCoreApplication::translate("MainWindow", "Download signature failed."),
                   QCoreApplication::translate("MainWindow", "The package's signature is not valid."));
            return false;
        }
        m_signature += data;
        return true;
    }
    if (data.isEmpty())
        return true;
    // Checked for each chunk as well as in onMetaData(), because a server may announce no size or
    // a wrong one. The file position is the number of package bytes so far.
    if (!roomFor(m_file.pos(), data.size()))
        return false;
    // A short write counts as a failure too; a missing piece would otherwise go unnoticed until
    // the signature check.
    if (m_file.write(data) != data.size()) {
        finish(WriteFailed, QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), m_file.errorString()));
        return false;
    }
    return true;
}

void PackageDownload::onReadyRead()
{
    if (!m_reply || sender() != m_reply)
        return;
    writeChunk(m_reply->readAll());
}

// Ends one transfer and picks the next step: a failure, another request for a redirection, the
// signature after the package, or completeSignature() after the signature.
void PackageDownload::onFinished()
{
    if (!m_reply || sender() != m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // Bytes that arrived after the last readyRead are still in the reply and must be stored before
    // the file is closed. If storing them fails, the result has been reported already.
    if (reply->error() == QNetworkReply::NoError && !writeChunk(reply->readAll()))
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (reply->error() != QNetworkReply::NoError) {
        const QString text = reply->errorString();
        // 404 and 410 say that the server has no signature, which is a fault of the package and
        // not of the connection. Other errors, and a missing package, count as NetworkFailed.
        if (m_stage == Signature && (status == 404 || status == 410)) {
            VYR_ERROR << "package signature missing:" << text;
            finish(SignatureFailed, text, QCoreApplication::translate("MainWindow", "The package has no signature."));
            return;
        }
        VYR_ERROR << QCoreApplication::translate("MainWindow", "Download failed: %1.").arg(text);
        finish(NetworkFailed, text);
        return;
    }
    if (isRedirect(status) || target.isValid()) {
        const QUrl next = m_current.resolved(target.toUrl());
        // This reply is finished, so it is released here; finish() then finds nothing to abort,
        // and get() can put the next reply in its place.
        m_reply = nullptr;
        reply->deleteLater();
        // Ten redirections are followed and the eleventh ends the download. The count starts again
        // for the signature.
        if (++m_redirects > MaxRedirects) {
            finish(NetworkFailed, QCoreApplication::translate("MainWindow", "Too many redirections."));
            return;
        }
        // Each hop has to be HTTPS, or a redirection could undo the check made in start(). A
        // redirection status without a target ends here too.
        if (!target.isValid() || next.scheme() != QLatin1String("https") || next.host().isEmpty()) {
            finish(NetworkFailed, QCoreApplication::translate("MainWindow", "Redirection to an address that is not HTTPS refused."));
            return;
        }
        // The body of a redirection is no part of the package.
        if (m_stage == Package) {
            // resize() does not move the write position. Without seek(0) the next body would start
            // behind a gap as long as the discarded one, and roomFor() would count those bytes.
            if (!m_file.resize(0) || !m_file.seek(0)) {
                finish(WriteFailed, QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), m_file.errorString()));
                return;
            }
        } else {
            m_signature.clear();
        }
        VYR_INFO << "redirected to" << next.toString();
        get(next);
        return;
    }
    m_reply = nullptr;
    reply->deleteLater();
    if (m_stage == Package) {
        if (!m_file.flush() || !m_file.isOpen()) {
            finish(WriteFailed, QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), m_file.errorString()));
            return;
        }
        m_file.close();
        // close() returns nothing, so a write error that shows up only there has to be read from
        // error().
        if (m_file.error() != QFileDevice::NoError) {
            finish(WriteFailed, QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(packageFile(), m_file.errorString()));
            return;
        }
        // Built from the address given to start(), not from the one the redirections led to. Only
        // the path changes: "/a/p.bin?x=1" becomes "/a/p.bin.sig?x=1".
        QUrl sig = m_packageUrl;
        sig.setPath(m_packageUrl.path() + QStringLiteral(".sig"));
        m_stage = Signature;
        m_redirects = 0;
        get(sig);
        return;
    }
    completeSignature();
}

// The steps must stay in this order: store the signature, verify, unpack, check the manifest. The
// manifest can be relied on only because it lies inside the verified bytes.
void PackageDownload::completeSignature()
{
    QFile sig(signatureFile());
    // The signature has to be complete on disk before the check, which is given the package's path
    // and no signature.
    if (!sig.open(QIODevice::WriteOnly | QIODevice::Truncate) || sig.write(m_signature) != m_signature.size()
        || !sig.flush()) {
        finish(WriteFailed, QCoreApplication::translate("MainWindow", "Unable to save the file %1: %2.").arg(sig.fileName(), sig.errorString()));
        return;
    }
    sig.close();
    // Not one record is read before every byte of the package is proven.
    if (WindowsUtils::VerifyEmbeddedSignature(packageFile()) != WindowsUtils::TrustVerified) {
        finish(SignatureFailed, QCoreApplication::translate("MainWindow", "Download signature failed."),
               QCoreApplication::translate("MainWindow", "The package's signature is not valid."));
        return;
    }
    FolderCompressor unpacker;
    if (!unpacker.decompressFolder(packageFile(), unpackFolder())) {
        VYR_ERROR << "decompressFolder failed" << unpacker.errorString();
        finish(UnpackFailed, unpacker.errorString(), unpackText(unpacker.failure()));
        return;
    }
    PackageManifest::Refusal refusal = PackageManifest::Fits;
    const QString why = PackageManifest::checkFolder(unpackFolder(), m_mode, m_runningVersion, m_platform, &refusal);
    // An empty text means that the package fits; `refusal` only selects the user's wording.
    if (!why.isEmpty()) {
        VYR_ERROR << "package refused:" << why;
        finish(Refused, why, refusalText(refusal, m_mode));
        return;
    }
    // The archive and its signature have done their work; only the unpacked folder stays for the
    // receiver of finished(Done).
    FileUtils::remove(packageFile(), false);
    FileUtils::remove(signatureFile(), false);
    finish(Done);
}

// Removes what is in the folder but keeps the folder itself. A link in its place is not followed,
// so the content of the link's target is not deleted.
void PackageDownload::emptyWorkFolder()
{
    if (m_work.isEmpty() || !QFileInfo(m_work).isDir() || QFileInfo(m_work).isSymLink())
        return;
    // Hidden and System add dot files and broken links, which a plain listing would leave behind.
    const QFileInfoList entries = QDir(m_work).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries)
        FileUtils::remove(e.absoluteFilePath(), false);
}

// State is settled before the signal: the reply is gone, the file closed and m_stage Idle, so a
// receiver can read the result or call start() again at once. Nothing may be done after the emit,
// as it could disturb that new download.
void PackageDownload::finish(int result, const QString &error, const QString &reason)
{
    detachReply();
    if (m_file.isOpen())
        m_file.close();
    m_result = result;
    m_error = error;
    m_reason = reason;
    m_stage = Idle;
    if (result != Done)
        emptyWorkFolder();
    emit finished(result);
}

#ifndef PACKAGEDOWNLOAD_H
#define PACKAGEDOWNLOAD_H

#include "packagemanifest.h"

#include <QByteArray>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Fetches a package and its detached signature (the package URL + ".sig")
// over HTTPS into a private folder under fixed names, checks the signature
// over every byte of the package, then unpacks it and checks its manifest.
// One download at a time; every failure empties the folder.
class PackageDownload : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Done,            // unpacked into unpackFolder()
        Cancelled,
        NetworkFailed,   // errorString() holds the network error
        WriteFailed,     // the package file could not be written
        SignatureFailed, // missing, wrong or not trusted signature
        UnpackFailed,    // a corrupt package
        Refused,         // a good package that does not fit (manifest)
        TooLarge         // over the size limit or the folder's free room
    };
    static const int MaxRedirects = 10;
    static const int MaxSignatureBytes = 16 * 1024;
    // A package is stopped once it passes this size, or would leave less
    // than MinFreeBytes in the work folder's file system.
    static constexpr qint64 MaxPackageBytes = qint64(1) << 30;
    static constexpr qint64 MinFreeBytes = qint64(10) << 20;

    explicit PackageDownload(QObject *parent = nullptr);
    ~PackageDownload() override;

    // Progress in the int range of a progress bar: both figures shifted
    // right together until the total fits; a total of 0 or less (unknown)
    // gives 0 and 0, a busy bar.
    static void scaleProgress(qint64 received, qint64 total, int *value, int *maximum);

    // The private folder below the per-user temporary base.
    static QString defaultWorkFolder();
    // Removes what an earlier run left in the default folder.
    static void removeLeftovers();

    void setWorkFolder(const QString &folder) { m_work = folder; }
    QString workFolder() const { return m_work; }
    QString packageFile() const;
    QString signatureFile() const;
    QString unpackFolder() const;
    // What the manifest is checked against.
    void setRunningVersion(const QString &version) { m_runningVersion = version; }
    void setPlatform(const QString &platform) { m_platform = platform; }
    void setLimits(qint64 maxPackageBytes, qint64 minFreeBytes)
    {
        m_maxBytes = maxPackageBytes;
        m_minFree = minFreeBytes;
    }

    // Starts a download; false with nothing started when one runs already,
    // the URL is not https or the folder cannot be made (*error says why).
    bool start(const QUrl &url, PackageManifest::Mode mode, QString *error = nullptr);
    void cancel();
    bool isRunning() const { return m_stage != Idle; }
    PackageManifest::Mode mode() const { return m_mode; }
    int lastResult() const { return m_result; }
    QString errorString() const { return m_error; }
    // Why the last download failed, in the user's words (translated); empty
    // when there is nothing to add to the failure's own message.
    QString reason() const { return m_reason; }

signals:
    // Bytes of the package; total is -1 while unknown.
    void progress(qint64 received, qint64 total);
    void finished(int result);

private slots:
    void onReadyRead();
    void onFinished();
    void onProgress(qint64 received, qint64 total);
    void onMetaData();

private:
    enum Stage { Idle, Package, Signature };
    void get(const QUrl &url);
    void finish(int result, const QString &error = QString(), const QString &reason = QString());
    // false (and finished) when `more` bytes on top of `written` pass a limit.
    bool roomFor(qint64 written, qint64 more);
    void emptyWorkFolder();
    bool writeChunk(const QByteArray &data);
    void completeSignature();
    void detachReply();

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QByteArray m_signature;
    QString m_work;
    QString m_runningVersion;
    QString m_platform;
    QString m_error;
    QString m_reason;
    QUrl m_packageUrl;
    QUrl m_current;
    Stage m_stage = Idle;
    PackageManifest::Mode m_mode = PackageManifest::UpdateMode;
    int m_redirects = 0;
    int m_result = Done;
    qint64 m_maxBytes = MaxPackageBytes;
    qint64 m_minFree = MinFreeBytes;
};

#endif // PACKAGEDOWNLOAD_H

#ifndef WINDOWSUTILS_H
#define WINDOWSUTILS_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <Qt>

class QUrl;

// The few operations that talk to the desktop and the operating system
// directly: trust check of downloaded executables, opening a file in its
// application, the primary mouse button, file times, file attributes and
// the vault folder's icon. Static only, no state except the two settings
// below (trusted key, mouse-button source).
class WindowsUtils
{
public:
    // FAT attribute bits, as stored on vfat volumes.
    enum FileAttribute : quint32 {
        FILE_ATTRIBUTE_READONLY = 0x01,
        FILE_ATTRIBUTE_HIDDEN = 0x02,
        FILE_ATTRIBUTE_SYSTEM = 0x04,
        FILE_ATTRIBUTE_DIRECTORY = 0x10,
        FILE_ATTRIBUTE_ARCHIVE = 0x20
    };

    // Results of VerifyEmbeddedSignature; any other value is an error code.
    enum TrustResult {
        TrustVerified = 0,
        TrustNotSigned = 1,
        TrustExplicitlyDistrusted = 2,
        TrustNotTrusted = 3,
        TrustFileMissing = 4,
        TrustReadError = 5
    };

    // True unless the machine is a 32-bit x86 one.
    static bool is64BitWindows();

    // Checks the detached signature "<path>.sig" over the whole file against
    // the trusted public key. 0 only for a good signature; see TrustResult.
    static int VerifyEmbeddedSignature(const QString &path);
    // The file that holds the detached signature of a file.
    static QString signaturePath(const QString &path);
    // The trusted public key (PEM). An empty text restores the built-in key.
    static void setTrustedPublicKey(const QByteArray &pem);
    static QByteArray trustedPublicKey();
    static QByteArray builtInPublicKey();

    // Qt::LeftButton while the primary button is down, else Qt::NoButton.
    static Qt::MouseButtons mouseButtons();
    // Where the raw button state comes from; nullptr restores the default
    // (QGuiApplication::mouseButtons). Tests put in their own.
    typedef Qt::MouseButtons (*MouseButtonsSource)();
    static void setMouseButtonsSource(MouseButtonsSource source);

    // Opens the file in the application the desktop associates with its
    // type; false for a missing file or when no application is registered.
    // It waits for the look-up: the window opens files through DesktopOpener.
    static bool openFileInEditor(const QString &path);
    // False when the desktop has no default application for the file's type.
    // Runs xdg-mime for the type and each ancestor and waits for it: any
    // thread but the GUI's.
    static bool hasDefaultApplication(const QString &path);
    // Hands the file to the desktop's opener, without the look-up.
    static bool openWithApplication(const QString &path);
    // Shows a web page in the desktop's browser; false when no browser took it.
    static bool openWebPage(const QUrl &url);

    // Sets access and modification time to modified (the fields taken as
    // local time). The creation time cannot be set on Linux and is ignored.
    static bool setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified);
    // The same for an open file.
    static bool setFileTimes(int fd, const QDateTime &created, const QDateTime &modified);

    // Sets the FAT attributes in the file work's pool; not awaited.
    // Only vfat volumes have attributes; elsewhere nothing changes.
    static void setFileAttributes(const QString &path, quint32 attributes);
    // The worker behind setFileAttributes, run on the caller's thread.
    static void setFileAttributesNow(const QString &path, quint32 attributes);
    // The FAT attributes of a path; false when the volume has none.
    static bool fileAttributes(const QString &path, quint32 *attributes);

    // Gives a vault folder its icon: "vault.ico" and "desktop.ini".
    static void setFolderIcon(const QString &folder);

    WindowsUtils() = delete;
};

#endif // WINDOWSUTILS_H

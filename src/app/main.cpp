#include "mainwindow.h"

#include "platformfiles.h"
#include "processguard.h"
#include "qtruntimefolder.h"
#include "utils.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    // before the first key exists
    ProcessGuard::keepMemoryPrivate();
    // ended last: after the window and the application object
    const QtRuntimeFolder qtRuntime;
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
    // A portable folder carries its Qt plugins; started through the dynamic
    // loader the program finds no qt.conf beside itself to name them.
    const QString plugins = QFileInfo(PlatformFiles::programFile(QString::fromLocal8Bit(argv[0]))).absolutePath()
                            + QStringLiteral("/plugins");
    if (QFileInfo(plugins).isDir())
        QCoreApplication::addLibraryPath(plugins);
    QApplication app(argc, argv);

    QSplashScreen splash(QPixmap(QStringLiteral(":/res/brindle_splash.png")));
    splash.show();
    Utils::delay(1000);

    MainWindow window;
    if (window.init() != 0) {
        window.initAborted = true;
        return 0;
    }
    splash.close();
    window.fitToScreen();
    window.show();
    return app.exec();
}

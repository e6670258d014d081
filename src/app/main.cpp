#include "mainwindow.h"

#include "processguard.h"
#include "utils.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    // before the first key exists
    ProcessGuard::keepMemoryPrivate();
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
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

#include "mainwindow.h"

#include "languagetable.h"
#include "platformfiles.h"
#include "processguard.h"
#include "qtruntimefolder.h"
#include "splashscreen.h"
#include "startupoptions.h"
#include "utils.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
// The splash's language before the window knows the saved one: the one
// asked for with "-lang", else the system's. The window installs its own.
std::unique_ptr<QTranslator> splashTranslation()
{
    const StartupOptions options = StartupOptions::parse(QCoreApplication::arguments());
    const QString code = options.languageForced ? options.language
                                                : LanguageTable::codeForLocale(QLocale::system().name());
    if (code == QLatin1String("en_US"))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(LanguageTable::resourcePath(code)) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
} // namespace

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

    std::unique_ptr<QTranslator> splashLanguage = splashTranslation();
    SplashScreen splash;
    splash.show();
    Utils::delay(1000);
    // Redrawn in the window's language once it installed it.
    splashLanguage.reset();

    MainWindow window;
    window.followEndRequests();
    if (window.init() != 0) {
        window.initAborted = true;
        return 0;
    }
    splash.close();
    window.fitToScreen();
    window.show();
    return app.exec();
}

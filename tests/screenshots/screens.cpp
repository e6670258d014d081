#include "screens.h"

#include "languagetable.h"
#include "mountedvolumes.h"
#include "qttranslation.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

namespace Screens {

static QList<Screen> &registry()
{
    // Built on first use: registrars run during static initialisation.
    static QList<Screen> screens;
    return screens;
}

void add(const QString &name, Factory factory, int settleMs)
{
    registry().append(Screen{name, std::move(factory), settleMs});
}

QList<Screen> all()
{
    QList<Screen> screens = registry();
    std::stable_sort(screens.begin(), screens.end(),
                     [](const Screen &a, const Screen &b) { return a.name < b.name; });
    return screens;
}

QString scratchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // What Qt gives the program on an X desktop without a theme ("Sans
    // Serif", 9 pt); the offscreen platform's own default is 12 pt.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Dialogs that remember settings must not touch a real "config.dat".
    VYRSettings::instance()->setFileName(QDir(scratchFolder()).filePath(QStringLiteral("config.dat")));
    // The PC pane's drives are the same sample on every machine: a desktop's
    // own mounts (their names are the user's) are not the program's texts.
    MountedVolumes::setFixedTable({{QStringLiteral("/"), "ext4"}, {QStringLiteral("/tmp"), "ext4"}});
}

static QPointer<QTranslator> translator;
static QPointer<QTranslator> qtTranslator;
static Qt::LayoutDirection direction = Qt::LeftToRight;

bool setLanguage(const QString &code)
{
    delete translator;
    delete qtTranslator;
    direction = LanguageTable::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;
    restoreLayoutDirection();
    if (code == QLatin1String("en_US"))
        return true;
    if (!QFile::exists(LanguageTable::resourcePath(code)))
        return false;
    translator = new QTranslator(qApp);
    if (!translator->load(LanguageTable::resourcePath(code)) || !QCoreApplication::installTranslator(translator))
        return false;
    // Qt's own texts (file dialogs, the boxes' buttons), installed after the
    // program's as the window does
    const QString qtFile = QtTranslation::fileFor(code);
    if (qtFile.isEmpty())
        return true;
    qtTranslator = new QTranslator(qApp);
    return qtTranslator->load(qtFile) && QCoreApplication::installTranslator(qtTranslator);
}

void restoreLayoutDirection()
{
    QGuiApplication::setLayoutDirection(direction);
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

} // namespace Screens

// vyrscreens <folder> [name-filter...]: writes <folder>/<screen>.png for each
// registered screen (those whose names contain one of the filters, if given).
// --list prints the names.

#include "screens.h"
#include "vyrsettings.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>

static void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The dialogs' fixed sizes are laid out for the Windows dialog font
    // (8 pt); the offscreen platform's default of 12 pt would clip them.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = QApplication::arguments().mid(1);
    const QList<Screens::Screen> screens = Screens::all();
    if (args.contains(QStringLiteral("--list"))) {
        for (const Screens::Screen &s : screens)
            out << s.name << '\n';
        return 0;
    }
    if (args.isEmpty()) {
        err << "usage: vyrscreens <folder> [name-filter...] | --list\n";
        return 2;
    }
    const QDir folder(args.takeFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }
    // Dialogs that remember settings must not touch a real "config.dat".
    VYRSettings::instance()->setFileName(QDir(Screens::scratchFolder()).filePath(QStringLiteral("config.dat")));

    int written = 0, failed = 0;
    for (const Screens::Screen &s : screens) {
        if (!args.isEmpty()
            && std::none_of(args.cbegin(), args.cend(), [&](const QString &f) { return s.name.contains(f); }))
            continue;
        QWidget *w = s.factory();
        if (!w) {
            err << s.name << ": no widget\n";
            ++failed;
            continue;
        }
        w->show();
        settle(100 + s.settleMs);
        const QString path = folder.filePath(s.name + QStringLiteral(".png"));
        if (w->grab().save(path)) {
            out << path << '\n';
            ++written;
        } else {
            err << s.name << ": cannot write " << path << '\n';
            ++failed;
        }
        delete w;
        settle(0);
    }
    out << written << " screens written\n";
    return failed ? 1 : 0;
}

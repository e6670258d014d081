// vyrscreens <folder> [--lang CODE] [name-filter...]: writes <folder>/<screen>.png
// for each registered screen (those whose names contain one of the filters,
// if given), with the translation CODE (for example de_DE; ar_AR right to
// left) when given, under a dark palette with --dark (a dark desktop theme).
// --list prints the names.

#include "screens.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>

// Options are taken out of the argument list as they are recognised, so what is left is the folder
// followed by the name filters. The language is installed once, then each selected screen is
// built, shown, grabbed and deleted before the next one starts. A failed screen is counted and the
// run goes on. The exit code is 2 for bad usage or a missing translation and 1 for a folder or
// screen that failed.
int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor loads the platform plugin. A value already
    // set is kept, so the screens can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Screens::prepareApplication();
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = QApplication::arguments().mid(1);
    const QList<Screens::Screen> screens = Screens::all();
    if (args.contains(QStringLiteral("--list"))) {
        for (const Screens::Screen &s : screens)
            out << s.name << '\n';
        return 0;
    }
    if (args.removeAll(QStringLiteral("--dark")) > 0) {
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, QColor(238, 238, 238));
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
        dark.setColor(QPalette::ToolTipBase, QColor(35, 35, 35));
        dark.setColor(QPalette::ToolTipText, QColor(238, 238, 238));
        // The calls without a group set the colour for every group, so the Disabled ones have to
        // follow them or be overwritten.
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
        QApplication::setPalette(dark);
    }
    QString language = QStringLiteral("en_US");
    const int lang = args.indexOf(QStringLiteral("--lang"));
    if (lang >= 0) {
        language = args.value(lang + 1);
        // With "out --lang de_DE wizard" lang is 1 and entries 1 and 2 go, leaving "out wizard". A
        // trailing --lang has no value: qMin keeps the erase inside the list, and the empty
        // language leads to the usage text.
        args.erase(args.begin() + lang, args.begin() + qMin(lang + 2, args.size()));
    }
    if (args.isEmpty() || language.isEmpty()) {
        err << "usage: vyrscreens <folder> [--lang CODE] [--dark] [name-filter...] | --list\n";
        return 2;
    }
    if (!Screens::setLanguage(language)) {
        err << "no translation " << language << '\n';
        return 2;
    }
    const QDir folder(args.takeFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }

    int written = 0, failed = 0;
    for (const Screens::Screen &s : screens) {
        if (!args.isEmpty()
            && std::none_of(args.cbegin(), args.cend(), [&](const QString &f) { return s.name.contains(f); }))
            continue;
        Screens::restoreLayoutDirection();
        QWidget *w = s.factory();
        if (!w) {
            err << s.name << ": no widget\n";
            ++failed;
            continue;
        }
        w->show();
        Screens::settle(100 + s.settleMs);
        const QString path = folder.filePath(s.name + QStringLiteral(".png"));
        if (w->grab().save(path)) {
            out << path << '\n';
            ++written;
        } else {
            err << s.name << ": cannot write " << path << '\n';
            ++failed;
        }
        delete w;
        // One pass of the event loop, so that events left by the deleted screen are handled before
        // the next factory runs.
        Screens::settle(0);
    }
    out << written << " screens written\n";
    return failed ? 1 : 0;
}

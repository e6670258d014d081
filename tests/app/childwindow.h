#ifndef CHILDWINDOW_H
#define CHILDWINDOW_H

// The program's window in a child process of a test: the test starts its
// own executable with a switch, the child runs a window on a home given by
// the test and talks over standard input and output. Header only.

#include "mainwindow.h"
#include "mainwindowform.h"
#include "vyrfilesystem.h"
#include "vyrvault.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QLineEdit>
#include <QStackedWidget>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace ChildWindow {

// The program's drive and copies below the home, as WindowFixture keeps them.
inline void prepare(const QString &home)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    MainWindow::tempFolderRoot = home + QStringLiteral("/copies");
}

inline QString settingsFolder(const QString &home)
{
    return home + QStringLiteral("/data/Orvelle/VYRQuillbox lite/VYRQuillbox Settings");
}

// One line of standard input.
inline std::string readLine()
{
    std::string line;
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// One line to the test, at once.
inline void say(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

inline VYRVault *firstVault()
{
    return qobject_cast<VYRVault *>(VYRFileSystem::instance()->childByName(QStringLiteral("Flash Drive")));
}

// A later start: the login page, the fixture's password, Login.
inline bool login(MainWindow &w)
{
    if (w.init() != 0)
        return false;
    w.form()->ledPassword->setText(WindowFixture::defaultPassword());
    w.form()->btnLogin->click();
    return w.form()->centralStackedWidget->currentIndex() == 1 && firstVault();
}

// Reads the child's output until a line starts with the word; that line,
// empty when the child ended first.
inline QString waitForWord(QProcess &child, const QByteArray &word)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(word))
                return QString::fromLocal8Bit(line);
        }
        if (child.state() != QProcess::Running)
            return QString();
        child.waitForReadyRead(1000);
    }
    return QString();
}

// Starts this test executable as the child; its errors reach the test's.
inline bool start(QProcess &child, const char *childSwitch, const QStringList &args)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(childSwitch)} + args);
    return child.waitForStarted();
}

} // namespace ChildWindow

#endif // CHILDWINDOW_H

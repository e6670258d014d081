// Child process of tst_passwordchange, killed by it in the middle of a
// password change.
//
//   passwordchange_helper <copies folder> <current> <new> <step>
//     starts the program on the drive below XDG_DATA_HOME (set by the
//     parent), logs in with <current> and changes the password to <new>;
//     at step <step> of the change it prints "stopped <step>" and waits to
//     be killed. "done" when the change ended first, "login failed" when
//     the password did not log in.

#include "keyfilerewraps.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedpresenter.h"

#include <QApplication>
#include <QThread>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 5)
        return 2;
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("VYRQuillbox lite"));
    MainWindow::tempFolderRoot = QString::fromLocal8Bit(argv[1]);
    const QString current = QString::fromLocal8Bit(argv[2]);
    const QString next = QString::fromLocal8Bit(argv[3]);
    const int stopAt = QByteArray(argv[4]).toInt();

    auto window = std::make_unique<MainWindow>();
    auto *presenter = new ScriptedPresenter;
    window->setPresenter(presenter);
    if (window->init() != 0)
        return 3;
    window->form()->ledPassword->setText(current);
    window->form()->btnLogin->click();
    if (window->form()->centralStackedWidget->currentIndex() != 1) {
        std::printf("login failed\n");
        std::fflush(stdout);
        return 4;
    }
    KeyFileRewraps::setStepHook([stopAt](int step) {
        if (step != stopAt)
            return;
        std::printf("stopped %d\n", step);
        std::fflush(stdout);
        forever
            QThread::sleep(1);
    });
    if (window->changePassword(VYRKey(current), VYRKey(next), nullptr) != MainWindow::PasswordChange::Done)
        return 5;
    std::printf("done\n");
    std::fflush(stdout);
    std::_Exit(0);
}

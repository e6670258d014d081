#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "mainwindow.h"
#include "scriptedpresenter.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QDialog;

// A fresh program drive for window tests: the user's data location below a
// temporary XDG_DATA_HOME (an installed copy keeps its files there), the
// decrypted copies below a temporary folder, short waits. window() is a
// MainWindow answering from presenter(); firstStart() brings it to the vault
// page with the drive's first vault "Flash Drive".
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    bool isValid() const { return m_home.isValid(); }
    // The program's drive: the data location, ending in "/".
    QString drive() const;
    QString settingsPath() const { return drive() + QStringLiteral("VYRQuillbox Settings"); }
    QString vaultPath() const { return drive() + QStringLiteral("VYRQuillbox"); }
    QString copiesRoot() const { return m_home.path() + QStringLiteral("/copies"); }

    MainWindow *window() const { return m_window.get(); }
    ScriptedPresenter *presenter() const { return m_presenter; }

    // Replaces the window by a new one (the old one shuts down first).
    MainWindow *newWindow();
    // Ends the window as the program's end does.
    void closeWindow();

    // The first start: the agreement accepted, the password (and hint)
    // given; init()'s result.
    int firstStart(const QString &password = defaultPassword(), const QString &hint = QString());
    // A later start: init() on a new window; the login page follows.
    int start();
    // Types the password and clicks Login; true when the vault page shows.
    bool login(const QString &password);

    // Script steps for the first-start dialogs.
    static void acceptAgreement(ScriptedPresenter *p);
    static void givePassword(ScriptedPresenter *p, const QString &password, const QString &hint = QString());

    static QString defaultPassword() { return QStringLiteral("Quill#Box2024"); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldDataHome;
    std::unique_ptr<MainWindow> m_window;
    ScriptedPresenter *m_presenter = nullptr;
};

#endif // WINDOWFIXTURE_H

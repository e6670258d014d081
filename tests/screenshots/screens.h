#ifndef SCREENS_H
#define SCREENS_H

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The registry of screens that vyrscreens renders. A screen file registers
// its screens with static registrars:
//
//   static Screens::Registrar keypad("keypad", [] { return new Vir_KeyPad_Dialog; });
//
// The factory returns a top-level widget in the state to be shown (it is
// shown, not run with exec()); vyrscreens deletes it after the shot.
namespace Screens {

using Factory = std::function<QWidget *()>;

struct Screen
{
    QString name;
    Factory factory;
    // Extra time for widgets that fill themselves in the background.
    int settleMs = 0;
};

void add(const QString &name, Factory factory, int settleMs = 0);
// By name.
QList<Screen> all();

// A folder that lives until the program ends, for screens over files.
QString scratchFolder();

// The application as the screens are shown: the Fusion style, the program's
// font on a plain X desktop, a settings file in the scratch folder and a
// fixed sample of drives for the PC pane.
void prepareApplication();
// Installs the translation of `code` ("en_US": none) in place of the one
// before and its layout direction; false when there is no such translation.
bool setLanguage(const QString &code);
// The layout direction of that language again (some screens set their own).
void restoreLayoutDirection();
// Runs the event loop for `ms` milliseconds.
void settle(int ms);

struct Registrar
{
    Registrar(const char *name, Factory factory, int settleMs = 0)
    {
        add(QString::fromLatin1(name), std::move(factory), settleMs);
    }
};

} // namespace Screens

#endif // SCREENS_H

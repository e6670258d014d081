#include "screens.h"

#include <QTemporaryDir>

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

} // namespace Screens

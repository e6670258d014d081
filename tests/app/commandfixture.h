#ifndef COMMANDFIXTURE_H
#define COMMANDFIXTURE_H

#include "testsupport.h"
#include "windowfixture.h"

#include <QStringList>

#include <memory>

// A window after its first start on the vault page with the drive's first
// vault, and a folder standing for the rest of the PC; both new per test.
struct CommandFixture
{
    bool start()
    {
        pcFolder = std::make_unique<TestSupport::TempFolder>();
        window = std::make_unique<WindowFixture>();
        if (window->firstStart() != 0)
            return false;
        window->presenter()->asked.clear();
        return true;
    }
    void stop()
    {
        window.reset();
        pcFolder.reset();
    }
    TestSupport::TempFolder &pc() const { return *pcFolder; }
    // The texts of the message boxes asked so far.
    QStringList boxTexts() const
    {
        QStringList t;
        for (const ScriptedPresenter::Asked &a : window->presenter()->asked) {
            if (a.kind == QLatin1String("box"))
                t << a.text;
        }
        return t;
    }

    std::unique_ptr<WindowFixture> window;
    std::unique_ptr<TestSupport::TempFolder> pcFolder;
};

#endif // COMMANDFIXTURE_H

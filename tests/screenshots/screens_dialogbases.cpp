// Screens of the dialog bases: message box, input dialog, file dialog.

#include "screens.h"

#include "vyrfiledialog.h"
#include "vyrinputdialog.h"
#include "vyrmessagebox.h"

#include <QDir>
#include <QFile>

namespace {

// Creates each dialog with fixed texts when its callback runs and returns it to the caller without
// executing it, so no callback waits for an answer.
Screens::Registrar messageBox("message-box", [] {
    auto *box = new VYRMessageBox(QMessageBox::Question, QStringLiteral("VYR Quillbox lite"),
                                  QStringLiteral("Do you want to try repairing the vault now?"),
                                  QMessageBox::Yes | QMessageBox::No);
    return box;
});

Screens::Registrar inputDialog("input-dialog-text", [] {
    return new VYRInputDialog(nullptr, QStringLiteral("VYR Quillbox lite"), QStringLiteral("New folder name:"), 0);
});

Screens::Registrar fileDialog("file-dialog", [] {
    const QDir dir(Screens::scratchFolder() + QStringLiteral("/pc"));
    // mkpath also creates the missing parents, so the "pc" folder exists before the files below
    // are opened in it.
    dir.mkpath(QStringLiteral("Photos"));
    dir.mkpath(QStringLiteral("Letters"));
    for (const char *name : {"notes.txt", "budget.xlsx", "holiday.jpg"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // A file that cannot be opened is skipped, and the dialog then lists one entry fewer.
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
    auto *d = new VYRFileDialog(nullptr, QStringLiteral("Please choose files or folders to add:"), dir.path());
    d->resize(640, 420);
    return d;
}, 400);

} // namespace

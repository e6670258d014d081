// The updater that an update package carries as "vyrquillboxliteupgrade.exe":
// started by the old program from the unpacked package, it installs the
// program files lying beside it onto the drive and starts the new program.

#include "updateinstaller.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    // How long the old program may take to shut down.
    const int lockWaitMs = qEnvironmentVariableIsSet("VYR_UPDATER_LOCK_WAIT_MS")
                               ? qEnvironmentVariableIntValue("VYR_UPDATER_LOCK_WAIT_MS")
                               : 120000;
    QTextStream out(stdout);
    return UpdateInstaller::run(args, QCoreApplication::applicationDirPath(), lockWaitMs,
                                [&out](const QString &line) { out << line << Qt::endl; });
}

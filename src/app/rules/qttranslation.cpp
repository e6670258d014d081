/*
 * Finds the file by going through the folders in order and, within one folder, from the exact name
 * to looser ones. A loose match in an earlier folder therefore wins over an exact one in a later
 * folder.
 */
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

QStringList QtTranslation::folders()
{
    // applicationDirPath needs the application object to exist.
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

QString QtTranslation::fileFor(const QString &code, const QStringList &folders)
{
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty() || code == QLatin1String("en_US"))
        return QString();
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : {code, language}) {
            const QFileInfo file(dir.filePath(QStringLiteral("qtbase_") + name + QStringLiteral(".qm")));
            if (file.isFile())
                return file.filePath();
        }
        // Sorting by name keeps the choice the same on each run.
        const QStringList others =
            dir.entryList({QStringLiteral("qtbase_") + language + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
        if (!others.isEmpty())
            return dir.filePath(others.first());
    }
    return QString();
}

#ifndef SAVEFAILUREMARKS_H
#define SAVEFAILUREMARKS_H

#include <QString>
#include <QUuid>

// Which vaults' last save failed, as an empty file of the program's own per
// vault in the settings folder ("save-failed-<vault id>"): a later run then
// knows that the data files no index names may be the items that save would
// have listed, and the orphan sweep leaves them for a repair to add back.
// Written by a save that fails, removed by the next one that succeeds; the
// vault's own files are not touched. Any thread.
class SaveFailureMarks
{
public:
    // The settings folder; empty keeps no marks (and reads none).
    static void setFolder(const QString &settingsFolder);
    static QString folder();

    // After a save of the vault: marks it when it failed, clears the mark
    // when it succeeded.
    static void record(const QUuid &vault, bool saved);
    static bool isMarked(const QUuid &vault);
    // The mark's file for a vault; empty without a folder.
    static QString markPath(const QUuid &vault);

    SaveFailureMarks() = delete;
};

#endif // SAVEFAILUREMARKS_H

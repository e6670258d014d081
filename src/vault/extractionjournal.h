#ifndef EXTRACTIONJOURNAL_H
#define EXTRACTIONJOURNAL_H

#include <QString>
#include <QStringList>

class VYRKey;

// The targets of an extraction while it runs. Each file is written beside
// its target under a hidden temporary name and renamed at its end, so a
// killed extraction leaves plain temporaries behind. The targets are noted
// in a file of the private settings folder, enciphered with the password
// key (they name the user's files), and the note goes when the extraction
// ends; the next login removes what a killed one left. Only names of the
// program's own pattern for a noted target are ever removed. GUI thread only.
class ExtractionJournal
{
public:
    ExtractionJournal(const QString &settingsFolder, VYRKey *key);
    // end()
    ~ExtractionJournal();
    ExtractionJournal(const ExtractionJournal &) = delete;
    ExtractionJournal &operator=(const ExtractionJournal &) = delete;

    // Notes the targets (the files' final paths); false when the note could
    // not be written (the extraction goes on without it).
    bool begin(const QStringList &targets);
    // The extraction ended: its note goes.
    void end();
    QString path() const { return m_path; }

    // Removes the temporaries left beside these targets, one listing per
    // folder; those of an extraction still running are left alone. The
    // number removed.
    static int removeTemporaries(const QStringList &targets);
    // At login: the notes left by killed extractions, their temporaries
    // removed, then the notes themselves (also one that cannot be read).
    static int cleanUp(const QString &settingsFolder, VYRKey *key);
    // Whether a file name of the settings folder is such a note.
    static bool isJournalName(const QString &name);

private:
    QString m_folder;
    VYRKey *m_key;
    QString m_path;
    QStringList m_targets;
};

#endif // EXTRACTIONJOURNAL_H

/*
 * Keeps an enciphered note of an extraction's target paths and uses notes left behind to find and
 * delete temporaries. begin() enters the note in a process-wide table and writes it through a
 * temporary renamed into place; end() takes both away. cleanUp() reads each note the table does
 * not hold, passes its targets to removeTemporaries() and deletes the note. The table is shared by
 * all objects and has no lock, so every call has to come from one thread.
 */
#include "extractionjournal.h"

#include "atomicfile.h"
#include "vyrciphers.h"
#include "vyrcryptofile.h"
#include "vyrlogging.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <openssl/crypto.h>

namespace {
const char Prefix[] = "extraction-";
const char Suffix[] = ".dat";
// the enciphered header's tag of a note
const quint32 JournalTag = 0x45584a31u;
const int CipherId = 2;

// The targets of the extractions running now, by note: their temporaries
// are theirs.
QHash<QString, QStringList> &running()
{
    // Lives only as long as the process, so a note left by a killed run is not in it.
    static QHash<QString, QStringList> notes;
    return notes;
}

// Lower case only, as QUuid writes its digits. An empty text passes; isJournalName() therefore
// checks the length first.
bool isHex(const QString &text)
{
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

bool readNote(const QString &path, VYRKey *key, QStringList *targets)
{
    VYRCryptoFile device(path);
    int cipherId = 0;
    quint32 tag = 0;
    if (device.open(QIODevice::ReadOnly, &cipherId, key, &tag, QString()) != VYRCryptoFile::Opened || tag != JournalTag)
        return false;
    QDataStream in(&device);
    in >> *targets;
    // A list cut short sets the stream's status, so a partly read note is refused as a whole.
    return in.status() == QDataStream::Ok;
}
} // namespace

ExtractionJournal::ExtractionJournal(const QString &settingsFolder, VYRKey *key)
    : m_folder(settingsFolder), m_key(key)
{
}

ExtractionJournal::~ExtractionJournal()
{
    end();
}

bool ExtractionJournal::isJournalName(const QString &name)
{
    // sizeof counts the closing zero byte, hence the - 1: 11 + 32 + 4 makes a note's name 47
    // characters long.
    const int prefix = int(sizeof Prefix) - 1;
    const int suffix = int(sizeof Suffix) - 1;
    return name.size() == prefix + 32 + suffix && name.startsWith(QLatin1String(Prefix))
        && name.endsWith(QLatin1String(Suffix)) && isHex(name.mid(prefix, 32));
}

bool ExtractionJournal::begin(const QStringList &targets)
{
    // One object holds one note at a time: a second begin() first drops the former.
    end();
    m_targets = targets;
    if (m_folder.isEmpty() || !m_key || !QFileInfo(m_folder).isDir())
        return false;
    m_path = m_folder + QLatin1Char('/') + QLatin1String(Prefix) + QUuid::createUuid().toString(QUuid::Id128)
        + QLatin1String(Suffix);
    // Stays entered even if the writing below fails, so removeTemporaries() spares these targets
    // until end().
    running().insert(m_path, targets);
    // Durable before the first temporary exists: a kill, or the power
    // going, leaves the note with it.
    const QString tmp = AtomicFile::temporaryPathFor(m_path);
    VYRCryptoFile device(tmp);
    bool ok = device.open(QIODevice::WriteOnly | QIODevice::Truncate, CipherId, m_key, JournalTag, QString())
        == VYRCryptoFile::Opened;
    if (ok) {
        // Laid out first and enciphered in one write: streamed to the
        // device, each name was a write and a keystream set-up of its own.
        QByteArray plain;
        {
            QDataStream out(&plain, QIODevice::WriteOnly);
            out << targets;
        }
        // A short write counts as a failure, and the content is synced before commit() gives it
        // the final name.
        ok = device.write(plain) == plain.size() && AtomicFile::sync(device);
        // The names stand here in plain text, so they are wiped whether or not the write
        // succeeded.
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        device.close();
        ok = ok && device.error() == QFileDevice::NoError;
    }
    QString why = device.errorString();
    if (!ok || !AtomicFile::commit(tmp, m_path, &why)) {
        QFile::remove(tmp);
        VYR_ERROR << "the extraction's targets could not be noted:" << why;
        return false;
    }
    return true;
}

void ExtractionJournal::end()
{
    // Makes a repeated call harmless, such as the destructor's after an explicit end().
    if (m_path.isEmpty())
        return;
    running().remove(m_path);
    // A note that begin() failed to write is not there to remove, and that is no error. One that
    // cannot be removed is already out of the table, so a later cleanUp() takes it up.
    if (QFileInfo::exists(m_path) && !QFile::remove(m_path))
        VYR_ERROR << "the note of an ended extraction stays:" << m_path;
    m_path.clear();
    m_targets.clear();
}

int ExtractionJournal::removeTemporaries(const QStringList &targets)
{
    // Both sides are cleaned before comparing, so "/a//b" in one list still matches "/a/b" in the
    // other.
    QSet<QString> busy;
    for (const QStringList &list : qAsConst(running()))
        for (const QString &t : list)
            busy.insert(QDir::cleanPath(t));
    // folder -> the names of its targets, split as text: a file information
    // object for each of thousands of targets cost more than the listings
    QHash<QString, QStringList> byFolder;
    for (const QString &target : targets) {
        const QString clean = QDir::cleanPath(target);
        if (busy.contains(clean))
            continue;
        const int slash = clean.lastIndexOf(QLatin1Char('/'));
        QString folder, name;
        // A bare name is resolved against the current folder. Otherwise "/home/u/a.txt" splits
        // into "/home/u" and "a.txt", and "/a.txt" into "/" and "a.txt".
        if (slash < 0) {
            const QFileInfo fi(clean);
            folder = fi.absolutePath();
            name = fi.fileName();
        } else {
            folder = slash == 0 ? QStringLiteral("/") : clean.left(slash);
            name = clean.mid(slash + 1);
        }
        if (!name.isEmpty())
            byFolder[folder] << name;
    }
    int removed = 0;
    for (auto it = byFolder.constBegin(); it != byFolder.constEnd(); ++it) {
        const QDir folder(it.key());
        // The pattern only narrows the listing; the exact test on prefix and digits follows for
        // each name.
        const QStringList names = folder.entryList({QStringLiteral(".*.tmp-*")},
                                                   QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        if (names.isEmpty())
            continue;
        // the prefixes only for a folder that holds temporaries at all
        QSet<QString> prefixes;
        for (const QString &target : it.value())
            prefixes.insert(AtomicFile::temporaryPrefixFor(target));
        for (const QString &name : names) {
            // Cut from the end, where the length is fixed, since a target's own name may contain
            // ".tmp-" too. The set then answers with one lookup per listed name, however many
            // targets the folder has.
            const QString prefix = name.left(name.size() - AtomicFile::TemporarySuffixLength);
            if (!prefixes.contains(prefix) || !isHex(name.mid(prefix.size())))
                continue;
            const QString path = folder.filePath(name);
            if (QFile::remove(path)) {
                VYR_INFO << "removed the temporary of an extraction that did not end:" << path;
                ++removed;
            } else {
                VYR_ERROR << "the temporary of an extraction that did not end stays:" << path;
            }
        }
    }
    return removed;
}

int ExtractionJournal::cleanUp(const QString &settingsFolder, VYRKey *key)
{
    if (settingsFolder.isEmpty())
        return 0;
    int removed = 0;
    const QDir folder(settingsFolder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        // Matched as text against the path begin() built, so the settings folder must be spelled
        // the same in both places.
        if (!isJournalName(name) || running().contains(path))
            continue;
        QStringList targets;
        if (readNote(path, key, &targets))
            removed += removeTemporaries(targets);
        else
            VYR_ERROR << "the note of an extraction that did not end cannot be read:" << path;
        // Last, so that a kill during the removal leaves the note for another try. It goes even
        // when a temporary could not be removed; that one is then only in the log.
        QFile::remove(path);
    }
    return removed;
}

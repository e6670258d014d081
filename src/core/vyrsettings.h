#ifndef VYRSETTINGS_H
#define VYRSETTINGS_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The program's configuration store, kept in "config.dat": a map of full
// keys ("Settings/MinuteOfTimeOut") to values. GUI thread only.
class VYRSettings
{
public:
    static VYRSettings *instance();

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }

    void beginGroup(const QString &group);
    void endGroup();

    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    // Whether the map holds exactly this full key; no group is prepended.
    bool contains(const QString &fullKey) const;
    bool isDirty() const { return m_dirty; }

    // 0 ok, 1 failure. A file that cannot be read, or is no regular file
    // (a FIFO, a folder, a link that leads nowhere), leaves the store empty
    // without waiting on it; read() says 1 for it.
    int read();
    int write();

    // Why the last read found the file unusable; empty after a good read.
    QString errorString() const { return m_error; }
    // Why the last write failed; empty after a good one.
    QString writeError() const { return m_writeError; }

    // While held, write() keeps the values in memory and leaves the file
    // alone (0, the store stays dirty): the first start holds them so that
    // the file appears only once it has completed.
    void holdWrites(bool hold) { m_held = hold; }
    bool writesHeld() const { return m_held; }

    // Whether anything stands at the path, a link that leads nowhere too.
    static bool fileExists(const QString &path);

    // Value types that "config.dat" holds; values of other types are refused.
    static bool isStorableType(int typeId);

    // The file's content for a map, and back (the "config.dat" layout).
    static QByteArray serialize(const QMap<QString, QVariant> &map);
    static bool deserialize(const QByteArray &bytes, QMap<QString, QVariant> *map,
                            QString *error = nullptr);

    VYRSettings();

private:
    VYRSettings(const VYRSettings &) = delete;
    VYRSettings &operator=(const VYRSettings &) = delete;
    QString fullKey(const QString &key) const;
    bool preserveUnreadFile();

    QMap<QString, QVariant> m_map;
    QStringList m_groups;
    QString m_fileName;
    bool m_dirty = false;
    // The file on disk could not be read: keep it before it is replaced.
    bool m_keepOldFile = false;
    bool m_held = false;
    QString m_error;
    QString m_writeError;
};

#endif // VYRSETTINGS_H

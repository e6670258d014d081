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

    // 0 ok, 1 failure.
    int read();
    int write();

    // Why the last read found the file unusable; empty after a good read.
    QString errorString() const { return m_error; }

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
    QString m_error;
};

#endif // VYRSETTINGS_H

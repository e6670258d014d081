#include "vyrsettings.h"

#include "atomicfile.h"
#include "platformfiles.h"
#include "vyrlogging.h"

#include <QBuffer>
#include <QDateTime>
#include <QTimeZone>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtEndian>

namespace {

// The file's stream layout is fixed at this version whatever Qt writes by default.
constexpr int StreamVersion = 17; // QDataStream::Qt_5_6

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool readMap(QIODevice *device, QMap<QString, QVariant> *map, QString *error)
{
    map->clear();
    QDataStream in(device);
    in.setVersion(StreamVersion);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return fail(error, QStringLiteral("the file is too short to hold settings"));
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        in >> key;
        if (in.status() != QDataStream::Ok)
            return fail(error, QStringLiteral("entry %1 of %2 is cut short or damaged").arg(i + 1).arg(count));
        // Only flat values of known types are loaded: anything else is not
        // ours, and nested or widget types must not be built from a file.
        const QByteArray head = device->peek(4);
        if (head.size() < 4)
            return fail(error, QStringLiteral("entry %1 of %2 is cut short").arg(i + 1).arg(count));
        const quint32 typeId = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()));
        if (!VYRSettings::isStorableType(int(typeId)))
            return fail(error, QStringLiteral("entry %1 (%2) has a value of unknown type %3")
                                   .arg(i + 1).arg(key).arg(typeId));
        QVariant value;
        in >> value;
        if (in.status() != QDataStream::Ok)
            return fail(error, QStringLiteral("the value of entry %1 (%2) is cut short or damaged").arg(i + 1).arg(key));
        // Qt cannot write such a time back (it crashes on the empty zone).
        if (value.userType() == QMetaType::QDateTime) {
            const QDateTime time = value.toDateTime();
            if (time.timeSpec() == Qt::TimeZone && !time.timeZone().isValid())
                return fail(error, QStringLiteral("entry %1 (%2) holds a time in an unknown time zone").arg(i + 1).arg(key));
            // Neither a time nor Qt's empty one: it would be written back as
            // something else, so the file was not written by us.
            if (!time.isValid() && !time.isNull())
                return fail(error, QStringLiteral("entry %1 (%2) holds an impossible date").arg(i + 1).arg(key));
        }
        map->insert(key, value);
    }
    if (!in.atEnd())
        return fail(error, QStringLiteral("unexpected data after the last entry"));
    return true;
}

} // namespace

VYRSettings::VYRSettings()
{
    // The background tasks wait on item locks in the global pool; never let
    // it queue them. The file work nobody waits for has a bounded pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1000);
}

VYRSettings *VYRSettings::instance()
{
    // Lives until the process ends.
    static VYRSettings *settings = new VYRSettings;
    return settings;
}

void VYRSettings::setFileName(const QString &path)
{
    VYR_INFO << "Settings file name set to" << path;
    // the same file again keeps what the last read found out about it
    if (path != m_fileName)
        m_keepOldFile = false;
    m_fileName = path;
}

void VYRSettings::beginGroup(const QString &group)
{
    m_groups.append(group);
}

void VYRSettings::endGroup()
{
    if (!m_groups.isEmpty())
        m_groups.removeLast();
}

QString VYRSettings::fullKey(const QString &key) const
{
    return m_groups.join(QLatin1Char('/')) + QLatin1Char('/') + key;
}

bool VYRSettings::isStorableType(int typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

void VYRSettings::setValue(const QString &key, const QVariant &value)
{
    const QString full = fullKey(key);
    if (!isStorableType(value.userType())) {
        // It could be written but never read back; refuse it rather than
        // make the whole file unreadable.
        VYR_ERROR << "settings value of unsupported type refused for" << full << value.typeName();
        return;
    }
    auto it = m_map.constFind(full);
    if (it != m_map.constEnd() && it.value() == value)
        return;
    m_map.insert(full, value);
    m_dirty = true;
}

QVariant VYRSettings::value(const QString &key) const
{
    return m_map.value(fullKey(key));
}

QVariant VYRSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_map.value(fullKey(key), defaultValue);
}

bool VYRSettings::contains(const QString &fullKey) const
{
    return m_map.contains(fullKey);
}

QByteArray VYRSettings::serialize(const QMap<QString, QVariant> &map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << quint32(map.size());
    // Largest key first, as the map's own stream operator writes it.
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        out << it.key() << it.value();
    }
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

bool VYRSettings::deserialize(const QByteArray &bytes, QMap<QString, QVariant> *map, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = readMap(&buffer, map, error);
    if (!ok)
        map->clear();
    return ok;
}

bool VYRSettings::fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

int VYRSettings::read()
{
    VYR_DEBUG << "read settings";
    m_map.clear();
    m_error.clear();
    m_keepOldFile = false;
    if (!fileExists(m_fileName)) {
        VYR_INFO << "no settings file found";
        return 0;
    }
    // Never a blocking open: a FIFO in the file's place would hang the start.
    QString why;
    QFile file;
    if (!PlatformFiles::openRegularFile(file, m_fileName, &why)) {
        m_error = why;
        m_keepOldFile = true;
        VYR_ERROR << "error reading settings, defaults are used:" << m_fileName << m_error;
        return 1;
    }
    if (!readMap(&file, &m_map, &why)) {
        // The defaults apply; the file stays as it is until the next write
        // puts it aside.
        m_map.clear();
        m_error = why;
        m_keepOldFile = true;
        VYR_ERROR << "settings file is damaged, defaults are used:" << m_fileName << why;
    }
    return 0;
}

bool VYRSettings::preserveUnreadFile()
{
    const QFileInfo current(m_fileName);
    if (!fileExists(m_fileName))
        return true;
    // Not replaced: what stands there is not ours to judge (a looping link too).
    if (!current.isFile()) {
        VYR_ERROR << "error writing settings:" << m_fileName << "is no file";
        return false;
    }
    QString keep = m_fileName + QLatin1String(".damaged");
    for (int n = 1; QFileInfo::exists(keep) || QFileInfo(keep).isSymLink(); ++n)
        keep = m_fileName + QLatin1String(".damaged.") + QString::number(n);
    // A copy leaves the file in place should the write fail; a file we may
    // not read can still be moved aside.
    if (!QFile::copy(m_fileName, keep) && !QFile::rename(m_fileName, keep)) {
        VYR_ERROR << "error writing settings: cannot keep the unreadable file" << m_fileName << "as" << keep;
        return false;
    }
    VYR_WARNING << "unusable settings file kept as" << keep;
    return true;
}

int VYRSettings::write()
{
    VYR_DEBUG << "write settings";
    if (m_held) {
        VYR_DEBUG << "settings kept in memory until the first start has completed";
        return 0;
    }
    auto failed = [this](const QString &why) {
        m_writeError = why;
        VYR_ERROR << "error writing settings" << m_fileName << why;
        return 1;
    };
    if (m_fileName.isEmpty())
        return failed(QStringLiteral("no file name set"));
    const QByteArray bytes = serialize(m_map);
    if (bytes.isEmpty())
        return failed(QStringLiteral("the values cannot be stored"));
    if (m_keepOldFile && !preserveUnreadFile())
        return failed(QStringLiteral("the unreadable file in its place is kept"));
    QString error;
    if (!AtomicFile::write(m_fileName, bytes, &error))
        return failed(error);
    m_writeError.clear();
    m_keepOldFile = false;
    m_dirty = false;
    return 0;
}

#ifndef VYRSYNCSHARED_H
#define VYRSYNCSHARED_H

// What the files of the sync share among themselves; nothing outside
// src/sync includes this.

#include <QCoreApplication>
#include <QString>

namespace VYRSyncShared {

inline QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

inline QString parentOf(const QString &relative)
{
    const int cut = relative.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : relative.left(cut);
}

inline QString translate(const char *text)
{
    return QCoreApplication::translate("VYRSync", text);
}

} // namespace VYRSyncShared

#endif // VYRSYNCSHARED_H

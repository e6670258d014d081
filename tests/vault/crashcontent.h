#ifndef CRASHCONTENT_H
#define CRASHCONTENT_H

// Shared by tst_vaultcrash and its child process: file contents that check
// themselves, and the walk over a vault's tree.

#include "testsupport.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyritemcontainer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace CrashContent {

// A first line with the seed and the length of what follows, then that many
// bytes made from the seed.
inline QByteArray make(quint32 seed, quint32 length)
{
    return QByteArray("VYRCRASH ") + QByteArray::number(seed) + ' ' + QByteArray::number(length) + '\n'
        + TestSupport::pseudoRandomBytes(int(length), seed);
}

// Empty when content is what make() gives for the seed in its first line.
inline QString check(const QByteArray &content)
{
    const int eol = content.indexOf('\n');
    const QList<QByteArray> head = content.left(eol).split(' ');
    bool seedOk = false, lengthOk = false;
    const quint32 seed = head.value(1).toUInt(&seedOk);
    const quint32 length = head.value(2).toUInt(&lengthOk);
    if (eol < 0 || head.size() != 3 || head.at(0) != "VYRCRASH" || !seedOk || !lengthOk)
        return QStringLiteral("no header in %1 bytes").arg(content.size());
    if (content != make(seed, length))
        return QStringLiteral("%1 bytes do not match seed %2 (length %3)").arg(content.size()).arg(seed).arg(length);
    return QString();
}

// Every folder and file below c, depth first, loading folders on the way;
// a folder that does not load is added to *problems.
inline void collect(VYRItemContainer *c, QList<VYRItemContainer *> *folders, QList<VYRFile *> *files,
                    QStringList *problems = nullptr)
{
    try {
        const int r = c->ensureLoaded();
        if (r != 0 && problems)
            problems->append(QStringLiteral("%1 loads with %2").arg(c->getFullPath()).arg(r));
    } catch (const VYRException &e) {
        if (!problems)
            throw;
        problems->append(QStringLiteral("%1 is damaged: %2").arg(c->getFullPath(), e.message()));
        return;
    }
    for (VYRItem *i : c->getChildren()) {
        if (i->getType() == VYRItemType::File) {
            files->append(static_cast<VYRFile *>(i));
        } else if (auto *sub = qobject_cast<VYRItemContainer *>(i)) {
            folders->append(sub);
            collect(sub, folders, files, problems);
        }
    }
}

} // namespace CrashContent

#endif // CRASHCONTENT_H

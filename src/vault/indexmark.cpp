/*
 * Digests an index's records with SHA-256, giving 32 raw bytes.
 */
#include "indexmark.h"

#include <QCryptographicHash>

QByteArray IndexMark::digestOf(const QByteArray &records)
{
    return QCryptographicHash::hash(records, QCryptographicHash::Sha256);
}

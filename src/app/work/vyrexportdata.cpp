#include "vyrexportdata.h"

#include "itemtransfer.h"

#include <QClipboard>
#include <QGuiApplication>

VYRExportData::VYRExportData(VYRPlainCopies::Kind mode, const QStringList &itemPaths, VYRPlainCopies *copies)
    : m_mode(mode), m_paths(itemPaths), m_copies(copies)
{
}

VYRExportData::~VYRExportData()
{
    // A drag's copies outlive the drag: the view decides about them.
    if (!m_copies || m_mode == VYRPlainCopies::Drag)
        return;
    if (m_ownRelease) {
        m_copies->wipe();
        m_copies->deleteLater();
    } else {
        m_copies->release(); // wipes and deletes itself
    }
}

QString VYRExportData::itemFormat() const
{
    switch (m_mode) {
    case VYRPlainCopies::Copy:
        return ItemTransfer::CopyFormat;
    case VYRPlainCopies::Cut:
        return ItemTransfer::CutFormat;
    case VYRPlainCopies::Drag:
        break;
    }
    return ItemTransfer::ItemFormat;
}

QStringList VYRExportData::formats() const
{
    QStringList out;
    if (m_withdrawn)
        return out;
    if (m_copies && !m_copies->isWiped()) {
        out << ItemTransfer::UriListFormat;
        if (m_mode != VYRPlainCopies::Drag)
            out << ItemTransfer::GnomeCopiedFiles;
        if (m_mode == VYRPlainCopies::Cut)
            out << ItemTransfer::KdeCutSelection;
    }
    out << itemFormat();
    return out;
}

bool VYRExportData::hasFormat(const QString &mimeType) const
{
    // A request that comes while the copies are being made for another one
    // (the events run meanwhile) is refused, not answered with half a set.
    if (m_copies && m_copies->isMaking() && mimeType != itemFormat())
        return false;
    return formats().contains(mimeType);
}

QByteArray VYRExportData::uriList() const
{
    if (!m_copies)
        return QByteArray();
    // A drag decrypts at the drop, when the target asks for the URLs; the
    // window keeps answering meanwhile, and the drag may end and take this
    // object with it.
    const QPointer<const VYRExportData> self(this);
    const QPointer<VYRPlainCopies> copies = m_copies;
    if (copies->isMaking())
        return QByteArray();
    copies->make(VYRPlainCopies::Progress(), m_mode == VYRPlainCopies::Drag);
    if (!self || !copies)
        return QByteArray();
    QByteArray out;
    for (const QUrl &url : copies->urls())
        out += url.toEncoded() + "\r\n";
    return out;
}

QByteArray VYRExportData::gnomeCopiedFiles() const
{
    QByteArray out = m_mode == VYRPlainCopies::Cut ? "cut" : "copy";
    if (m_copies) {
        m_copies->make();
        for (const QUrl &url : m_copies->urls())
            out += '\n' + url.toEncoded();
    }
    return out;
}

QVariant VYRExportData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (!hasFormat(mimeType))
        return QVariant();
    if (mimeType == ItemTransfer::UriListFormat)
        return uriList();
    if (mimeType == ItemTransfer::GnomeCopiedFiles)
        return gnomeCopiedFiles();
    if (mimeType == ItemTransfer::KdeCutSelection)
        return QByteArray("1");
    return ItemTransfer::encodePaths(m_paths);
}

VYRExportData *VYRExportData::onClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Another process's data is a different class: only our own object casts.
    return qobject_cast<VYRExportData *>(const_cast<QMimeData *>(clipboard->mimeData(QClipboard::Clipboard)));
}

void VYRExportData::setClipboard(QMimeData *data)
{
    if (VYRExportData *own = onClipboard())
        own->m_ownRelease = true;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (data)
        clipboard->setMimeData(data, QClipboard::Clipboard);
    else
        clipboard->clear(QClipboard::Clipboard);
}

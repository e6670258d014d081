#ifndef VYREXPORTDATA_H
#define VYREXPORTDATA_H

#include "vyrplaincopies.h"

#include <QMimeData>
#include <QPointer>
#include <QStringList>

// What a drag or a copy/cut of vault items offers: the plain copies for
// file managers ("text/uri-list", "x-special/gnome-copied-files" and, for a
// cut, "application/x-kde-cutselection") and the item paths in the
// program's own formats (the drag's item format, the clipboard's Copy or Cut
// form). A drag's copies are made on the first request of its URLs; the
// clipboard's before the data is handed over. The program's own formats are
// read back only from this class (see ItemTransfer::internalPaths).
class VYRExportData : public QMimeData
{
    Q_OBJECT
public:
    // The set stays owned by its parent; it may be null (no copies).
    VYRExportData(VYRPlainCopies::Kind mode, const QStringList &itemPaths, VYRPlainCopies *copies);
    // On the clipboard: the clipboard let go of it (see
    // VYRPlainCopies::release()), or the program replaced it (a wipe).
    ~VYRExportData() override;

    VYRPlainCopies::Kind mode() const { return m_mode; }
    QStringList itemPaths() const { return m_paths; }
    VYRPlainCopies *copies() const { return m_copies; }
    // The format of the item paths for this mode.
    QString itemFormat() const;

    // A newer copy is being made: from now on nothing is offered, in no
    // format, until the clipboard gets the newer data.
    void withdraw() { m_withdrawn = true; }
    bool isWithdrawn() const { return m_withdrawn; }

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // The program's own data on the clipboard, or null.
    static VYRExportData *onClipboard();
    // Puts data on the clipboard (null empties it). The program's own data
    // that was there is let go by the program itself: its copies are wiped.
    static void setClipboard(QMimeData *data);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    QByteArray uriList() const;
    QByteArray gnomeCopiedFiles() const;

    VYRPlainCopies::Kind m_mode;
    QStringList m_paths;
    QPointer<VYRPlainCopies> m_copies;
    bool m_ownRelease = false;
    bool m_withdrawn = false;
};

#endif // VYREXPORTDATA_H

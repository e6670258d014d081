// VYRSync's status lines: list widget items, so they are built here above
// the sync engine, which links no widgets.

#include "vyrsync.h"

#include "fixedbackground.h"

#include <QBrush>
#include <QCoreApplication>
#include <QListWidgetItem>

#include <algorithm>

// The items belong to no list widget yet, so the caller owns them until it adds them to one. A
// null vault gives an empty list, a vault with nothing pending gives a single line saying so.
QList<QListWidgetItem *> VYRSync::getSyncStatusItems(VYRVault *vault)
{
    QList<QListWidgetItem *> items;
    if (!vault)
        return items;
    // Must outlive the loop below: the groups hold pointers into its four lists.
    const SyncScanResult r = syncScanResult(vault);
    struct Group
    {
        const SyncEntryList *list;
        // QT_TRANSLATE_NOOP only marks the text; the lookup below has to use the same context,
        // "VYRVault".
        const char *header;
        QColor colour;
    };
    const Group groups[] = {
        {&r.toDisk, QT_TRANSLATE_NOOP("VYRVault", "Items to be copied from Vault to Disk:"), QColor(200, 255, 200, 255)},
        {&r.toVault, QT_TRANSLATE_NOOP("VYRVault", "Items to be copied from Disk to Vault:"), QColor(200, 200, 255, 255)},
        {&r.delFromDisk, QT_TRANSLATE_NOOP("VYRVault", "Items to be deleted from Disk:"), QColor(255, 200, 200, 255)},
        {&r.delFromVault, QT_TRANSLATE_NOOP("VYRVault", "Items to be deleted from Vault:"), QColor(255, 230, 200, 255)},
    };
    for (const Group &g : groups) {
        // An empty group gets no header, so an empty result after the loop means that all four
        // lists were empty.
        if (g.list->isEmpty())
            continue;
        auto *header = new QListWidgetItem(QCoreApplication::translate("VYRVault", g.header));
        header->setBackground(QBrush(Qt::white));
        header->setForeground(FixedBackground::darkText());
        items.append(header);
        QStringList paths = g.list->keys();
        // Compares by character code, so "B" comes before "a".
        std::sort(paths.begin(), paths.end());
        for (const QString &p : qAsConst(paths)) {
            auto *item = new QListWidgetItem(p);
            item->setBackground(QBrush(g.colour));
            item->setForeground(FixedBackground::darkText());
            items.append(item);
        }
    }
    if (items.isEmpty()) {
        auto *item = new QListWidgetItem(QCoreApplication::translate("VYRVault", "Vault is synchronized"));
        item->setBackground(QBrush(Qt::white));
        item->setForeground(FixedBackground::darkText());
        items.append(item);
    }
    return items;
}


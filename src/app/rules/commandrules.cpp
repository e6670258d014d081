/*
 * Turns facts about the shown container and the selection into enabled and visible states for
 * named actions and widgets. ItemFacts::of copies what the rules need from the items, the
 * CommandRules functions fill an ActionStates from those copies, and apply writes the states to
 * the objects below a root. Later settings override earlier ones, so the order of the calls is
 * part of the rules. A name that is not set leaves its object untouched.
 */
#include "commandrules.h"

#include "vyritem.h"
#include "vyritemcontainer.h"

#include <QAction>
#include <QObject>
#include <QWidget>

ItemFacts ItemFacts::of(VYRItem *item)
{
    ItemFacts f;
    // A null item yields the defaults: type 0, nothing allowed, not loaded, and pathEmpty false
    // although there is no path.
    if (!item)
        return f;
    f.type = item->getType();
    f.canAddFolder = item->canAddFolder();
    f.canAddFile = item->canAddFile();
    f.canDelete = item->canDelete();
    // Only containers have a loaded state; for other items the fact stays false.
    if (auto *c = qobject_cast<VYRItemContainer *>(item))
        f.loaded = c->isLoaded();
    f.pathEmpty = item->getPath().isEmpty();
    return f;
}

QList<ItemFacts> ItemFacts::of(const QList<VYRItem *> &items)
{
    QList<ItemFacts> out;
    out.reserve(items.size());
    for (VYRItem *i : items) {
        // The locker lives for one pass of the loop, so the items are handled one at a time and
        // not held together.
        VYRItemTryLocker lock(i, false);
        out.append(of(i));
    }
    return out;
}

void ActionStates::enable(const QString &name, bool on)
{
    // The first use of a name creates its entry with both has-flags false, so setting only the
    // enabled state leaves the visibility unset, and the reverse.
    State &s = m_states[name];
    s.hasEnabled = true;
    s.enabled = on;
}

void ActionStates::enable(const QStringList &names, bool on)
{
    for (const QString &n : names)
        enable(n, on);
}

void ActionStates::show(const QString &name, bool visible)
{
    State &s = m_states[name];
    s.hasVisible = true;
    s.visible = visible;
}

void ActionStates::show(const QStringList &names, bool visible)
{
    for (const QString &n : names)
        show(n, visible);
}

bool ActionStates::hasEnabled(const QString &name) const
{
    // value() hands back a default State for an unknown name without inserting it, so a query does
    // not add to names().
    return m_states.value(name).hasEnabled;
}

bool ActionStates::isEnabled(const QString &name) const
{
    const State s = m_states.value(name);
    return s.hasEnabled && s.enabled;
}

bool ActionStates::hasVisible(const QString &name) const
{
    return m_states.value(name).hasVisible;
}

bool ActionStates::isVisible(const QString &name) const
{
    const State s = m_states.value(name);
    return s.hasVisible && s.visible;
}

void ActionStates::apply(QObject *root) const
{
    if (!root)
        return;
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        // The search covers all levels below root. A name that is not found gives null, both casts
        // fail and the entry is skipped.
        QObject *o = root->findChild<QObject *>(it.key());
        if (auto *a = qobject_cast<QAction *>(o)) {
            if (it->hasEnabled)
                a->setEnabled(it->enabled);
            if (it->hasVisible)
                a->setVisible(it->visible);
        } else if (auto *w = qobject_cast<QWidget *>(o)) {
            if (it->hasEnabled)
                w->setEnabled(it->enabled);
            if (it->hasVisible)
                w->setVisible(it->visible);
        }
    }
}

bool CommandRules::canCopyItems(const QList<ItemFacts> &items)
{
    // The loop would accept an empty selection, so it is refused here.
    if (items.isEmpty())
        return false;
    for (const ItemFacts &f : items)
        if (f.type == VYRItemType::Vault || f.type == VYRItemType::FileSystem)
            return false;
    return true;
}

bool CommandRules::canDeleteItems(const QList<ItemFacts> &items)
{
    if (items.isEmpty())
        return false;
    for (const ItemFacts &f : items)
        if (!f.canDelete)
            return false;
    return true;
}

QStringList CommandRules::searchDisabled()
{
    return {QStringLiteral("actionAdd_Files"), QStringLiteral("actionNew_Folder"),
            QStringLiteral("actionAdd_Existing_Vault")};
}

ActionStates CommandRules::shownContainer(const ItemFacts &shown, const QList<ItemFacts> &selection,
                                          bool loggedIn, bool pasteEnabled, int historyIndex,
                                          int historySize)
{
    ActionStates s;
    const bool one = selection.size() == 1;
    s.enable(QStringList{"actionDecrypt_File", "actionArchive", "actionAddSyncPeer"}, false);
    s.enable("actionAdd_Files", shown.canAddFile);
    s.enable("actionRemove_Vault", false);
    s.enable(QStringList{"actionNew_Folder", "actionVaultProperty"}, shown.canAddFolder);
    s.enable("actionRemove_Folder", false);
    // New Flash Drive writes the vault list, which needs the password.
    s.enable(QStringList{"actionNew_Vault", "actionOptions", "actionAdd_Existing_Vault",
                         "actionChange_Password", "actionSelectAll", "actionLock", "actionNew_Flash"},
             loggedIn);
    s.show(QStringList{"actionBackupVault", "actionBackupAllVault", "actionRestore_Vault"}, loggedIn);
    s.enable("actionBackupAllVault", shown.canAddFolder);
    // The test of one comes first because first() must not be called on an empty list.
    s.enable("actionRenameItem", one && selection.first().type != VYRItemType::FileSystem);
    s.enable("actionDeleteItem", canDeleteItems(selection));
    s.show("actionDeleteItem", loggedIn);
    // Replaces the false set above when exactly one vault is selected.
    s.enable("actionRemove_Vault", one && selection.first().type == VYRItemType::Vault);
    s.enable(QStringList{"actionCopyItem", "actionCutItem"}, canCopyItems(selection));
    s.enable("actionPasteItem", pasteEnabled);
    s.enable("actionMoveHome", shown.type != VYRItemType::FileSystem);
    s.enable("actionMoveItem", canCopyItems(selection));
    s.enable("actionMoveBack", historyIndex > 0);
    // Forward goes off when the index reaches the size itself: with a size of 2, indexes 0 and 1
    // leave it on and 2 turns it off.
    s.enable("actionMoveForward", historyIndex < historySize);
    return s;
}

CommandRules::VaultClick CommandRules::vaultClick(const ItemFacts &shown, const QList<ItemFacts> &selection,
                                                  bool searchResults, bool pasteEnabled)
{
    VaultClick r;
    ActionStates &s = r.states;
    // Selection commands start switched off, and the branches below turn on what applies; a
    // command that a branch does not mention therefore stays off.
    s.enable(QStringList{"actionDecrypt_File", "actionRemove_Vault", "actionRemove_Folder",
                         "actionRenameItem", "actionRestoreItem", "actionDeleteItem", "actionCopyItem",
                         "actionCutItem", "actionPasteItem", "actionMoveItem"},
             false);
    const bool canCopy = canCopyItems(selection);
    s.enable(QStringList{"actionCopyItem", "actionCutItem"}, canCopy);
    s.enable("actionPasteItem", pasteEnabled);
    s.enable("actionMoveItem", canCopy);
    // The PC pane's keys stay off while the vault pane was clicked last:
    // two enabled actions on one key would make Qt fire neither.
    s.enable(QStringList{"actionLocalRenameItem", "actionLocalDeleteItem"}, false);

    const QStringList status{"lblStatusText", "lblStatusIcon"};
    // With nothing selected the shown container alone decides, so the commands act on the folder
    // being viewed.
    if (selection.isEmpty()) {
        s.enable("actionNew_Folder", shown.canAddFolder);
        s.enable("actionAddSyncPeer", false);
        s.show("actionRestoreItem", false);
        s.enable(QStringList{"actionAdd_Files", "actionVaultProperty"}, shown.canAddFile);
        s.show(status, shown.canAddFile);
        s.show("actionOpenInExplorer", false);
        s.enable(QStringList{"actionBackupVault", "actionBackupAllVault"}, shown.canAddFolder);
        return r;
    }
    if (selection.size() > 1) {
        s.enable("actionVaultProperty", false);
        s.show("actionOpenInExplorer", false);
        s.enable(QStringList{"actionBackupVault", "actionBackupAllVault", "actionNew_Folder",
                             "actionAdd_Files"},
                 false);
        s.enable("actionDeleteItem", canDeleteItems(selection));
        // Search results are judged by the selection, where a single vault or file system blocks
        // decryption. Otherwise the type of the shown container decides for all the selected
        // items.
        s.enable("actionDecrypt_File",
                 searchResults ? canCopy : shown.type != VYRItemType::FileSystem);
        return r;
    }

    const ItemFacts &i = selection.first();
    const bool isVault = i.type == VYRItemType::Vault;
    s.enable("actionDecrypt_File", i.type == VYRItemType::File || i.type == VYRItemType::Folder);
    s.enable("actionRemove_Folder", i.type == VYRItemType::Folder);
    s.enable("actionDeleteItem", i.canDelete);
    r.removeLocalActions = true;
    s.enable("actionNew_Folder", i.canAddFolder);
    s.enable(QStringList{"actionAdd_Files", "actionVaultProperty"}, i.canAddFile);
    // Below the root the shown container overrides what the selected item just set: a selected
    // folder that accepts files does not enable actionAdd_Files if the container refuses them.
    // With an empty path the item's own facts stand. actionVaultProperty is settled only by the
    // vault test further down.
    if (!shown.pathEmpty) {
        s.enable("actionNew_Folder", shown.canAddFolder);
        s.enable(QStringList{"actionAdd_Files", "actionVaultProperty"}, shown.canAddFile);
    }
    s.enable(QStringList{"actionBackupVault", "actionBackupAllVault"}, true);
    if (isVault) {
        s.enable("actionRemove_Vault", true);
        r.vaultSelected = true;
        // A vault can be renamed only once it is loaded; canDelete and the add facts play no part.
        s.enable("actionRenameItem", i.loaded);
        s.enable("actionVaultProperty", true);
        s.show(status, true);
        s.enable(QStringList{"actionBackupAllVault", "actionBackupVault"}, true);
        s.show("actionOpenInExplorer", true);
        s.enable("actionOpenInExplorer", false);
        s.enable("actionAddSyncPeer", false);
        s.show("actionDeleteItem", false);
    } else {
        s.enable("actionRenameItem", i.type != VYRItemType::FileSystem);
        s.enable("actionVaultProperty", i.type == VYRItemType::Folder);
        s.show("actionOpenInExplorer", false);
    }
    return r;
}

CommandRules::PcClick CommandRules::pcClick(int selectedRows, bool showsDriveList, bool folderWritable)
{
    PcClick r;
    ActionStates &s = r.states;
    s.enable(QStringList{"actionDecrypt_File", "actionRemove_Vault", "actionRemove_Folder",
                         "actionRenameItem", "actionDeleteItem", "actionNew_Folder", "actionAdd_Files",
                         "actionCopyItem", "actionCutItem", "actionPasteItem", "actionMoveItem"},
             false);
    // Both names share one visibility, but their enabled states are set per branch. With three
    // rows renaming goes off while the enabled state of actionLocalDeleteItem is not set, so apply
    // leaves it as it was.
    const QStringList local{"actionLocalDeleteItem", "actionLocalRenameItem"};
    s.show(local, !showsDriveList);
    if (selectedRows >= 2) {
        s.enable("actionLocalRenameItem", false);
    } else if (selectedRows == 1) {
        r.addLocalActions = true;
        s.enable(local, true);
    } else {
        // Overrides the false set at the top; this is the one branch that reads folderWritable.
        s.enable("actionNew_Folder", folderWritable);
    }
    return r;
}

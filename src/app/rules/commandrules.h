#ifndef COMMANDRULES_H
#define COMMANDRULES_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QObject;
class VYRItem;

// What the enabling rules need to know of one item: read once under the
// item's lock, so the rules themselves are plain functions.
struct ItemFacts
{
    int type = 0;
    bool canAddFolder = false;
    bool canAddFile = false;
    bool canDelete = false;
    bool loaded = false;
    bool pathEmpty = false; // the item's own path (the root's is empty)

    // Reads the facts of a live item; the caller holds a read lock on it.
    static ItemFacts of(VYRItem *item);
    static QList<ItemFacts> of(const QList<VYRItem *> &items);
};

// Enabled and visible states of actions and widgets, by object name; a
// later setting of the same name replaces an earlier one.
class ActionStates
{
public:
    void enable(const QString &name, bool on);
    void enable(const QStringList &names, bool on);
    void show(const QString &name, bool visible);
    void show(const QStringList &names, bool visible);

    bool hasEnabled(const QString &name) const;
    bool isEnabled(const QString &name) const; // false when not set
    bool hasVisible(const QString &name) const;
    bool isVisible(const QString &name) const; // false when not set
    QStringList names() const { return m_states.keys(); }

    // Sets the states on the actions and widgets of that name below root.
    void apply(QObject *root) const;

private:
    struct State
    {
        bool hasEnabled = false;
        bool enabled = false;
        bool hasVisible = false;
        bool visible = false;
    };
    QMap<QString, State> m_states;
};

// The command enabling rules of the main window as functions of the
// selection: the window gathers the facts, applies the states and carries
// out the side effects the results name.
class CommandRules
{
public:
    static bool canCopyItems(const QList<ItemFacts> &items);
    static bool canDeleteItems(const QList<ItemFacts> &items);

    // After every change of the shown container.
    static ActionStates shownContainer(const ItemFacts &shown, const QList<ItemFacts> &selection,
                                       bool loggedIn, bool pasteEnabled, int historyIndex,
                                       int historySize);

    struct VaultClick
    {
        ActionStates states;
        bool removeLocalActions = false; // one item: the PC pane's keys leave the window
        bool vaultSelected = false;      // one vault: remember it and show its status
    };
    // A click in the vault views; searchResults while the views show them.
    static VaultClick vaultClick(const ItemFacts &shown, const QList<ItemFacts> &selection,
                                 bool searchResults, bool pasteEnabled);

    struct PcClick
    {
        ActionStates states;
        bool addLocalActions = false; // one row: F2 and Delete go to the PC pane
    };
    // A click in the PC file list: selectedRows counts only while the list
    // has the focus; folderWritable is asked for only with no row selected.
    static PcClick pcClick(int selectedRows, bool showsDriveList, bool folderWritable);

    // The actions that the search results switch off.
    static QStringList searchDisabled();
};

#endif // COMMANDRULES_H

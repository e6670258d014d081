/*
 * Builds the tree view by handing its parent to QTreeView.
 */
#include "localdirtreeview.h"

LocalDirTreeView::LocalDirTreeView(QWidget *parent)
    : QTreeView(parent)
{
}

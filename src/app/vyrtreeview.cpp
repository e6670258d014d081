/*
 * Builds the tree view on QTreeView alone; mainWindow stays null until assigned.
 */
#include "vyrtreeview.h"

VYRTreeView::VYRTreeView(QWidget *parent)
    : QTreeView(parent)
{
}

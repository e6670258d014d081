/*
 * Builds the list view on QListView alone; mainWindow starts out null.
 */
#include "vyrlistview.h"

VYRListView::VYRListView(QWidget *parent)
    : QListView(parent)
{
}

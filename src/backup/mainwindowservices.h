#ifndef MAINWINDOWSERVICES_H
#define MAINWINDOWSERVICES_H

// The interface is shared with the dialogs and sync layers below.
#include "../dialogs/mainwindowservices.h"

#endif // MAINWINDOWSERVICES_H

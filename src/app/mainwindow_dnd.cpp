#include "mainwindow.h"

// The main window: drag and drop, the window's side.
// Placeholders until this concern's own code lands.

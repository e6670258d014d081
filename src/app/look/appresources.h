#ifndef APPRESOURCES_H
#define APPRESOURCES_H

// Registers the window's images and the translations under ":/res/"; a
// static library's resources are not registered unless something asks.
void initAppResources();

#endif // APPRESOURCES_H

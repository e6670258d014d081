#ifndef PLATFORMRESOURCES_H
#define PLATFORMRESOURCES_H

// Registers the images under ":/res/" of this static library; a static
// library's resources are not registered unless something asks.
void initPlatformResources();

#endif // PLATFORMRESOURCES_H

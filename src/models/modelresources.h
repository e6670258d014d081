#ifndef MODELRESOURCES_H
#define MODELRESOURCES_H

// Registers the images under ":/res/" that the vault models draw; a static
// library's resources are not registered unless something asks.
void initModelResources();

#endif // MODELRESOURCES_H

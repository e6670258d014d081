#ifndef UPDATERESOURCES_H
#define UPDATERESOURCES_H

// Registers the images of the update dialogs and the new-drive wizard.
void initUpdateResources();

#endif // UPDATERESOURCES_H

#ifndef QTRUNTIMEFOLDER_H
#define QTRUNTIMEFOLDER_H

#include <QString>

// The runtime folder that Qt makes for itself in the temporary folder when
// the session names none ($XDG_RUNTIME_DIR unset): "<temp>/runtime-<user>".
// Made for the program's run, it goes again at its end (when empty): a
// program that travels leaves nothing on the PC. Made before the
// application object, ended after it.
class QtRuntimeFolder
{
public:
    QtRuntimeFolder();
    ~QtRuntimeFolder();
    QtRuntimeFolder(const QtRuntimeFolder &) = delete;
    QtRuntimeFolder &operator=(const QtRuntimeFolder &) = delete;

    // The folder Qt falls back to; empty while $XDG_RUNTIME_DIR is set.
    static QString fallbackPath();

private:
    QString m_madeHere; // the fallback when it was not there at start
};

#endif // QTRUNTIMEFOLDER_H

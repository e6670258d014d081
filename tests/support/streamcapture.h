#ifndef STREAMCAPTURE_H
#define STREAMCAPTURE_H

#include <QByteArray>

#include <cstdio>

namespace TestSupport {

// Captures what is written to a C stream (stdout, stderr), file descriptor
// and all, so output of code that bypasses Qt is caught too.
class StreamCapture
{
public:
    explicit StreamCapture(FILE *stream);
    // Puts the stream back and gives what was written since construction.
    QByteArray finish();

private:
    FILE *m_stream;
    int m_saved = -1;
    FILE *m_file = nullptr;
};

} // namespace TestSupport

#endif

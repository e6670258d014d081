/*
 * Swaps the descriptor under a C stream for a temporary file, then back. Flushing before both
 * swaps keeps buffered text on its own side. finish() closes both handles: call it once.
 */
#include "streamcapture.h"

#include <unistd.h>

namespace TestSupport {

StreamCapture::StreamCapture(FILE *stream)
    : m_stream(stream)
{
    std::fflush(m_stream);
    m_saved = dup(fileno(m_stream));
    m_file = std::tmpfile();
    dup2(fileno(m_file), fileno(m_stream));
}

QByteArray StreamCapture::finish()
{
    std::fflush(m_stream);
    dup2(m_saved, fileno(m_stream));
    close(m_saved);
    std::rewind(m_file);
    QByteArray out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
        out.append(buf, int(n));
    std::fclose(m_file);
    return out;
}

} // namespace TestSupport

#ifndef VYRLOGGING_H
#define VYRLOGGING_H

#include <QDebug>
#include <QIODevice>
#include <QString>

// One log statement's device: what its QDebug writes becomes log lines.
class LogDevice : public QIODevice
{
public:
    LogDevice(int level, const char *file, int line, const char *function);
    ~LogDevice() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    int m_level;
    const char *m_file;
    int m_line;
    const char *m_function;
};

namespace vyr_detail {
struct LogDeviceHolder
{
    LogDeviceHolder(int level, const char *file, int line, const char *function)
        : device(level, file, line, function)
    {
    }
    LogDevice device;
};
} // namespace vyr_detail

// The stream of one statement. It is a QDebug that owns its device: the
// QDebug part is destroyed (and flushes) before the device it writes into.
class VYRLogStream : private vyr_detail::LogDeviceHolder, public QDebug
{
public:
    VYRLogStream(int level, const char *file, int line, const char *function);
    VYRLogStream(const VYRLogStream &) = delete;
    VYRLogStream &operator=(const VYRLogStream &) = delete;
};

class VYRLogger
{
public:
    enum Level { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    static VYRLogStream log(int level, const char *file, int line, const char *function);
    static void write(int level, const char *file, int line, const char *function,
                      const QString &message);
    static QChar levelLetter(int level);
    static void setLogFileName(const QString &path);
    static QString logFileName();
    static void setLogLevel(int level);
    static int logLevel();
    // Whether a statement of that level reaches any output.
    static bool isEnabled(int level);
    static void enableFileLogging();
    static bool isFileLogging();
    static void LogPlatformInfo();

    // The file name part of a source path as written in a line.
    static QString sourceFileName(const char *file);

    VYRLogger() = delete;
};

#define VYR_LOG(level) VYRLogger::log((level), __FILE__, __LINE__, Q_FUNC_INFO)
// A statement below the minimum level is not formatted at all; the loop runs
// its statement once or never and, unlike an "if", binds no "else".
#define VYR_LOG_IF_ENABLED(level)                                                         \
    for (bool vyr_enabled = VYRLogger::isEnabled(level); vyr_enabled; vyr_enabled = false) \
    VYR_LOG(level)
#define VYR_TRACE VYR_LOG_IF_ENABLED(VYRLogger::Trace)
#define VYR_DEBUG VYR_LOG_IF_ENABLED(VYRLogger::Debug)
#define VYR_INFO VYR_LOG_IF_ENABLED(VYRLogger::Info)
#define VYR_WARNING VYR_LOG_IF_ENABLED(VYRLogger::Warning)
#define VYR_ERROR VYR_LOG_IF_ENABLED(VYRLogger::Error)
#define VYR_FATAL VYR_LOG_IF_ENABLED(VYRLogger::Fatal)

#endif // VYRLOGGING_H

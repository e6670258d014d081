/*
 * Turns log statements into lines on standard output and, once enabled, in a log file. A statement
 * builds a VYRLogStream whose QDebug part writes into a LogDevice, and the device hands the text
 * to VYRLogger::write, which filters by level, adds time, level letter and source position, and
 * outputs the line. Settings and the open file live in one shared LoggerState. For file output,
 * setLogFileName has to come before enableFileLogging, which does nothing while the name is empty.
 */
#include "vyrlogging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include <atomic>
#include <cstdio>

namespace {
struct LoggerState
{
    // The level and the file switch are atomic so that they can be read without the mutex. The
    // file and the stream are used with the mutex held.
    std::atomic<int> minLevel{VYRLogger::Info};
    std::atomic<bool> fileLogging{false};
    // Read when file logging is enabled; a new name does not move a log that is already open.
    QString fileName;
    QFile file;
    QTextStream stream;
    QMutex mutex;
};

LoggerState &state()
{
    // Never destroyed: threads may still log while statics are torn down.
    static LoggerState *s = new LoggerState;
    return *s;
}
} // namespace

LogDevice::LogDevice(int level, const char *file, int line, const char *function)
    : m_level(level), m_file(file), m_line(line), m_function(function)
{
    open(QIODevice::WriteOnly);
}

LogDevice::~LogDevice() = default;

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 length)
{
    if (length > 0)
        VYRLogger::write(m_level, m_file, m_line, m_function,
                         QString::fromUtf8(data, int(length)));
    // Reports the full length even when nothing was logged, since a smaller number would look like
    // a failed write to the stream.
    return length;
}

// The holder is the first base, so the device is built and open before QDebug receives its
// address.
VYRLogStream::VYRLogStream(int level, const char *file, int line, const char *function)
    : vyr_detail::LogDeviceHolder(level, file, line, function), QDebug(&device)
{
}

VYRLogStream VYRLogger::log(int level, const char *file, int line, const char *function)
{
    // The stream cannot be copied, so it must be returned as an unnamed temporary, which C++17
    // builds directly in the caller.
    return VYRLogStream(level, file, line, function);
}

QString VYRLogger::sourceFileName(const char *file)
{
    // Both separators count: Linux compilers pass paths with "/".
    const QString path = QString::fromUtf8(file ? file : "");
    // The later separator wins: "src/log/a.cpp" has its last one at 7 and gives "a.cpp". With
    // neither present, both searches give -1 and the path stays whole.
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? path : path.mid(cut + 1);
}

void VYRLogger::write(int level, const char *file, int line, const char *,
                      const QString &message)
{
    LoggerState &s = state();
    if (level < s.minLevel.load())
        return;
    // Held for both outputs, so lines from several threads neither mix nor differ in order between
    // console and file.
    QMutexLocker lock(&s.mutex);
    // The message is filled in last, so a "%1" inside it stays as it is instead of taking a later
    // argument.
    const QString text = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")))
                             .arg(levelLetter(level))
                             .arg(sourceFileName(file))
                             .arg(line)
                             .arg(message);
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (s.fileLogging.load()) {
        s.stream << text << '\n';
        s.stream.flush();
    }
}

QChar VYRLogger::levelLetter(int level)
{
    static const char letters[] = "TDIWEF";
    if (level < 0 || level > 5)
        return QChar(0);
    return QLatin1Char(letters[level]);
}

void VYRLogger::setLogFileName(const QString &path)
{
    qDebug() << "logfilename set to" << path;
    state().fileName = path;
}

QString VYRLogger::logFileName()
{
    return state().fileName;
}

void VYRLogger::setLogLevel(int level)
{
    state().minLevel = level;
}

int VYRLogger::logLevel()
{
    return state().minLevel.load();
}

bool VYRLogger::isEnabled(int level)
{
    // Relaxed order is enough because no other data depends on this value; write() tests the level
    // again.
    return level >= state().minLevel.load(std::memory_order_relaxed);
}

void VYRLogger::enableFileLogging()
{
    LoggerState &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.fileName.isEmpty())
        return;
    s.fileLogging = true;
    // A QFile must be closed before it gets another name, which matters when logging is enabled a
    // second time.
    if (s.file.isOpen())
        s.file.close();
    s.file.setFileName(s.fileName);
    // Append only; LF line ends and UTF-8 whatever the locale.
    // it names the user's files: the owner's alone, before the first line
    if (s.file.open(QIODevice::ReadWrite | QIODevice::Append))
        s.file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    s.stream.setDevice(&s.file);
    s.stream.setCodec("UTF-8");
    qDebug() << "logging active";
}

bool VYRLogger::isFileLogging()
{
    return state().fileLogging.load();
}

void VYRLogger::LogPlatformInfo()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    // "x86_64" and "arm64" contain "64", "i386" does not.
    const bool is64 = arch.contains(QLatin1String("64"));
    VYR_INFO << QSysInfo::prettyProductName().toUtf8().constData()
             << (is64 ? QStringLiteral("64bit") : QStringLiteral("32bit"));
    VYR_INFO << "Application name:" << QCoreApplication::applicationName();
    VYR_INFO << "Organisation :" << QCoreApplication::organizationName();
    VYR_INFO << "Home folder:" << QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    VYR_INFO << "Data location:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    VYR_INFO << "Document location:" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

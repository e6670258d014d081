#ifndef PEERPROCESS_H
#define PEERPROCESS_H

// The tests' side of dndpeer (the second program on the display) and of
// xdotool, which moves the real X pointer. Everything waits with the event
// loop running: this process answers the other one's requests meanwhile.

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <memory>

namespace Peer {

inline bool hasXdotool()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Runs xdotool with the arguments (one call may chain several commands).
inline bool xdotool(const QStringList &args, int timeoutMs = 30000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted())
        return false;
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A real drag with the left button from one screen point to another, in
// steps (an X11 drag needs the pointer to move over the target).
inline bool dragWithMouse(const QPoint &from, const QPoint &to, bool shift = false)
{
    QStringList args{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "sleep", "0.15"};
    if (shift)
        args << "keydown" << "shift";
    args << "mousedown" << "1" << "sleep" << "0.15";
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        args << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep" << "0.08";
    }
    args << "mousemove" << QString::number(to.x() + 2) << QString::number(to.y() + 2) << "sleep" << "0.2";
    args << "mouseup" << "1";
    if (shift)
        args << "keyup" << "shift";
    return xdotool(args);
}

// dndpeer running as a second process.
class Process
{
public:
    ~Process()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    // Starts dndpeer; waits for the line it says when it is ready (empty: none).
    bool start(const QStringList &args, const QByteArray &readyLine = QByteArray())
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(DNDPEER), args);
        if (!p.waitForStarted())
            return false;
        return readyLine.isEmpty() || waitForLine(readyLine);
    }

    bool waitForLine(const QByteArray &line, int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            while (p.canReadLine()) {
                if (p.readLine().trimmed() == line)
                    return true;
            }
            if (p.state() == QProcess::NotRunning && !p.canReadLine())
                return false;
            QTest::qWait(20);
        }
        return false;
    }

    bool waitForExit(int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (p.state() != QProcess::NotRunning && t.elapsed() < timeoutMs)
            QTest::qWait(20);
        return p.state() == QProcess::NotRunning;
    }

    // The window's top-left corner on the screen, once it is mapped.
    static bool waitForWindow(const QString &title, int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            QProcess s;
            s.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (s.waitForFinished(5000) && !s.readAllStandardOutput().trimmed().isEmpty())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QProcess p;
};

inline QJsonObject readReport(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace Peer

#endif // PEERPROCESS_H

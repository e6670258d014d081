#ifndef DIALOGTESTHELPERS_H
#define DIALOGTESTHELPERS_H

#include "vyrsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace DialogTest {

// Runs action on the next modal dialog other than `current` once it is open,
// so that a test can drive exec() without blocking. Gives up after 5 s.
inline void onNextModal(std::function<void(QWidget *)> action, QWidget *current = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto *waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action, current]() {
        QWidget *w = QApplication::activeModalWidget();
        const bool found = w && w != current && w->isVisible();
        if (found || ++*waited > 1000) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            if (found)
                action(w);
        }
    });
    timer->start();
}

// Points the settings store at a fresh "config.dat" in folder.
inline QString useFreshSettings(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("config.dat"));
    QFile::remove(path);
    VYRSettings::instance()->setFileName(path);
    VYRSettings::instance()->read();
    return path;
}

// The settings as they are on disk; empty when the file is missing or bad.
inline QMap<QString, QVariant> settingsOnDisk(const QString &path)
{
    QMap<QString, QVariant> map;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        VYRSettings::deserialize(file.readAll(), &map);
    return map;
}

} // namespace DialogTest

#endif

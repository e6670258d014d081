#ifndef MODELBENCH_H
#define MODELBENCH_H

// Timing and fixture names that the model benchmarks share.

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>

namespace ModelBench {

// The fastest of several runs, in milliseconds: the least disturbed one.
inline double bestMs(int runs, const std::function<void()> &run)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// File suffixes cycled through the fixture files, one with none.
const char *const suffixes[] = {"txt", "pdf", "docx", "png", "jpg", "zip", "mp3", "cpp", "", "xlsx"};

} // namespace ModelBench

#endif

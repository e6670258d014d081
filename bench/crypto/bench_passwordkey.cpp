// The password key derivation: how many passwords one core can try in a
// second with the program's own code (what a guesser with a copy of a vault
// list gets without any special hardware).
#include "vyrciphers.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

int main()
{
    const int rounds = 3;
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        int n = 0;
        while (t.elapsed() < 1000) {
            const QByteArray k = VYRKey::passwordToKey(QStringLiteral("guess%1").arg(n), 128);
            if (k.size() != 128)
                return 1;
            ++n;
        }
        best = qMax(best, n / (t.nsecsElapsed() / 1e9));
    }
    std::printf("password keys per second on one core: %.0f\n", best);
    return 0;
}

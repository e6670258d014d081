// "version.dat" read by its vault.
#include "fuzzvault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVault::Scratch &s = FuzzVault::scratch();
    QFile f(s.vault->getPhysicalPath_imp() + QStringLiteral("/version.dat"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes QFile's buffer, so the vault reads the whole input from disk.
    f.close();
    s.vault->readVaultVersion();
    s.vault->getFormatVersion(true);
    // The vault outlives this input, so a fixed version replaces whatever was read.
    s.vault->setFormatVersion(3);
    return 0;
}

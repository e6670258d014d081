// "index.dat" read by its vault: header, top-level fields, records.
#include "fuzzvault.h"

// The vault is shared by all inputs, so whatever the last one left loaded is dropped before its
// index file is replaced.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVault::Scratch &s = FuzzVault::scratch();
    VYRVault *v = s.vault;
    v->unload();
    FuzzVault::writeIndex(v->getIndexFileName(), QString(), data, size);
    try {
        if (v->load() == 0) {
            for (VYRItem *i : v->getChildren()) {
                i->getHash();
                i->getVaultPath_imp();
            }
        }
    } catch (const VYRException &) {
    }
    v->unload();
    // Later inputs start again from the name the scratch vault was created with.
    v->setName_imp(QStringLiteral("Fuzz"));
    return 0;
}

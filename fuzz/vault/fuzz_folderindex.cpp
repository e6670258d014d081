// A folder's index file read by its container: header, payload, records.
#include "fuzzvault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVault::Scratch &s = FuzzVault::scratch();
    VYRFolder *f = s.folder;
    FuzzVault::writeIndex(f->getIndexFilePhysicalName(false), QStringLiteral("/F/"), data, size);
    try {
        if (f->load() == 0) {
            // walk what was read
            for (VYRItem *i : f->getChildren()) {
                i->getHash();
                i->getFullPath_imp();
            }
            f->getSize_imp();
        }
    } catch (const VYRException &) {
    }
    f->clearChildren();
    f->setLoaded(false);
    s.vault->clearDamagedIndexList();
    return 0;
}

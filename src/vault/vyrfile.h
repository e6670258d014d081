#ifndef VYRFILE_H
#define VYRFILE_H

#include "vyritem.h"

class VYRItemContainer;

// A file item: its content lives in one enciphered data file in the vault
// folder, named by the item id.
class VYRFile : public VYRItem
{
    Q_OBJECT
public:
    // Named "file"; throws "File without a container." for a null parent.
    explicit VYRFile(VYRItemContainer *parent);
    // Named after the source file (code 3 for a name that is not valid, the
    // container's free variant when the name is taken), dated like it; the
    // folder of the data file is created.
    VYRFile(VYRItemContainer *parent, const QString &sourceFile);
    ~VYRFile() override;

    int getType() const override { return VYRItemType::File; }
    bool canAddVault() override { return false; }
    bool canAddFolder() override { return false; }
    bool canAddFile() override { return false; }
    // Records are read by the index readers through VYRItem::loadRecord.
    void loadRecord(QDataStream &stream, unsigned version) override;

    // vault folder / first two hex digits of the id / all 32 digits.
    QString getFullPhysicalFileName();
    QString getFullPhysicalFileName_imp();

protected:
    VYRFile(VYRItemContainer *parent, NoInit);
    friend class VYRItemContainer;
};

#endif // VYRFILE_H

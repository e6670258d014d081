#ifndef MOUNTEDVOLUMES_H
#define MOUNTEDVOLUMES_H

#include <QByteArray>
#include <QList>
#include <QString>

// The volumes that the system's mount table lists, as the PC pane's drive
// page reads them. Tests put a fixed table in place of the machine's, whose
// mounts (their names, their number) differ from one desktop to the next.
namespace MountedVolumes {

struct Volume
{
    QString root;
    QByteArray type;
};

// The mounted volumes that are ready, or the fixed table when one is set.
QList<Volume> list();

// From now on list() answers with these volumes; nothing else reads them.
void setFixedTable(const QList<Volume> &volumes);
// list() reads the system's table again.
void useSystemTable();

} // namespace MountedVolumes

#endif // MOUNTEDVOLUMES_H

#ifndef LOCALFILEICONPROVIDER_H
#define LOCALFILEICONPROVIDER_H

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>

// Icons of PC entries. Files get the same file-type icons as vault files
// (the icon theme's icon of the MIME type, else the bundled one); drives and
// the other places come from the icon theme, else the program's pictures,
// else the style, so every entry has an icon even without an icon theme.
class LocalFileIconProvider : public QFileIconProvider
{
public:
    LocalFileIconProvider();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;

private:
    mutable QHash<int, QIcon> typeCache;
};

#endif

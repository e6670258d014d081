/*
 * Gives a plain action the archive and sync icons for a count and for zero, and checks the tooltip
 * and that an icon is there. For the archive the two pictures must also differ, so a badge that is
 * not drawn fails. The 1200 must appear without a thousands separator.
 */
#include "badgeicons.h"

#include <QAction>
#include <QImage>
#include <QtTest>

class TestBadgeIcons : public QObject
{
    Q_OBJECT
private slots:
    void badgeIcons();
};

void TestBadgeIcons::badgeIcons()
{
    QAction action(nullptr);
    BadgeIcons::setArchiveIcon(&action, 3);
    QCOMPARE(action.toolTip(), QStringLiteral("Versioning need to update the info of 3 file(s)."));
    QVERIFY(!action.icon().isNull());
    const QImage badged = action.icon().pixmap(32, 32).toImage();
    BadgeIcons::setArchiveIcon(&action, 0);
    QCOMPARE(action.toolTip(), QStringLiteral("Versioning info is up to date."));
    QVERIFY(!action.icon().isNull());
    QVERIFY(action.icon().pixmap(32, 32).toImage() != badged);

    BadgeIcons::setSyncIcon(&action, 1200);
    QCOMPARE(action.toolTip(), QStringLiteral("There are 1200 file(s) to be synchronized."));
    QVERIFY(!action.icon().isNull());
    BadgeIcons::setSyncIcon(&action, 0);
    QCOMPARE(action.toolTip(), QStringLiteral("Start synchronizing files now."));
    QVERIFY(!action.icon().isNull());
}

QTEST_MAIN(TestBadgeIcons)
#include "tst_badgeicons.moc"

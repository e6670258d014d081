/*
 * Asks the provider for icons and pixmaps and checks them by reading single pixels and by looking
 * up their entries in QPixmapCache. The source images are drawn in plain colours, so a wrong
 * position or a missing overlay shows up as a wrong colour. The cache belongs to the whole process
 * and keeps its entries from one test to the next unless it is cleared. initTestCase runs first
 * and must succeed, as it writes the images and registers the resources that the others read.
 */
#include "iconprovider.h"
#include "platformresources.h"
#include "testsupport.h"

#include <QPixmapCache>
#include <QtTest>

using TestSupport::TempFolder;

class TestIconProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void badgeText_data();
    void badgeText();
    void fileIconCachedBySuffixAsWritten();
    void fileIconWithoutTheme();
    void fileIconOfRealFiles();
    void pixmapDevicePixelRatio();
    void cachedPixmapMirrors();
    void iconWithCount();
    void iconWithLargeCount();
    void missingImages();
    void folderIcon();

private:
    // A member, because the images written once at the start are read by many tests. Their paths
    // are also the start of the cache keys.
    TempFolder m_tmp;
    QString m_halves;  // left half red, right half blue, 32x32
    QString m_green;   // 32x32 green
    QString m_redDot;  // 8x8 red
};

namespace {
// Columns below w / 2 take the left colour: for a width of 32 these are 0 to 15, and 16 to 31 take
// the right one. The same colour twice gives a plain image.
QString saveImage(const QString &path, int w, int h, QColor left, QColor right)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, x < w / 2 ? left : right);
    img.save(path);
    return path;
}
} // namespace

void TestIconProvider::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    initPlatformResources(); // ":/res/vault.ico", an icon of several sizes
    m_halves = saveImage(m_tmp.filePath("halves.png"), 32, 32, Qt::red, Qt::blue);
    m_green = saveImage(m_tmp.filePath("green.png"), 32, 32, Qt::green, Qt::green);
    m_redDot = saveImage(m_tmp.filePath("dot.png"), 8, 8, Qt::red, Qt::red);
}

void TestIconProvider::badgeText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "1";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "999+";
    QTest::newRow("large") << 2147483647 << "999+";
    // A negative count gets the text of one that is too large, and no minus sign.
    QTest::newRow("-1") << -1 << "999+";
}

void TestIconProvider::badgeText()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(IconProvider::badgeText(count), text);
}

void TestIconProvider::fileIconCachedBySuffixAsWritten()
{
    // Entries of earlier tests would otherwise satisfy the lookups below.
    QPixmapCache::clear();
    QVERIFY(!IconProvider::fileIcon(QStringLiteral("/vault/a.docx")).isNull());
    QPixmap first;
    QVERIFY(QPixmapCache::find(QStringLiteral("docx"), &first));
    // The key is the suffix in its own case, so docx and DOCX are two entries.
    QVERIFY(!QPixmapCache::find(QStringLiteral("DOCX"), &first));
    QVERIFY(!IconProvider::fileIcon(QStringLiteral("/vault/b.DOCX")).isNull());
    QPixmap upper;
    QVERIFY(QPixmapCache::find(QStringLiteral("DOCX"), &upper));
    // A second docx reuses the first one's pixmap.
    QVERIFY(QPixmapCache::find(QStringLiteral("docx"), &first));
    // The cache key names the pixmap's content. If the second docx file, in another folder, had
    // its icon made anew, the entry would carry another key.
    const qint64 key = first.cacheKey();
    const QIcon again = IconProvider::fileIcon(QStringLiteral("/elsewhere/c.docx"));
    QPixmap still;
    QVERIFY(QPixmapCache::find(QStringLiteral("docx"), &still));
    QCOMPARE(still.cacheKey(), key);
    QCOMPARE(again.pixmap(32, 32).toImage(), first.toImage());
}

void TestIconProvider::fileIconWithoutTheme()
{
    // The offscreen platform has no icon theme: the bundled icons stand in.
    const QIcon unknown = IconProvider::fileIcon(QStringLiteral("/vault/data.vyrnosuchtype"));
    QVERIFY(!unknown.isNull());
    const QIcon noSuffix = IconProvider::fileIcon(m_tmp.path() + QStringLiteral("/not-on-disk"));
    QVERIFY(!noSuffix.isNull());
    // With an icon theme installed the picture would be the theme's, so the pixels are compared
    // just where the theme has no such icon. Both sides are brought to one format first, so that
    // the pixels decide.
    if (QIcon::fromTheme(QStringLiteral("application-octet-stream")).isNull()) {
        QCOMPARE(unknown.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/res/icons/mime/unknown.png")).convertToFormat(QImage::Format_ARGB32));
    }
    if (QIcon::fromTheme(QStringLiteral("text-plain")).isNull()
        && QIcon::fromTheme(QStringLiteral("text-x-generic")).isNull()) {
        QCOMPARE(IconProvider::fileIcon(QStringLiteral("/vault/notes.txt")).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/res/icons/mime/text-x-generic.png")).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestIconProvider::fileIconOfRealFiles()
{
    QVERIFY(m_tmp.writeFile("README", "x"));
    QVERIFY(m_tmp.writeFile("setup.exe", "MZ"));
    QVERIFY(!IconProvider::fileIcon(m_tmp.filePath("README")).isNull());
    QVERIFY(!IconProvider::fileIcon(m_tmp.filePath("setup.exe")).isNull());
    // Real files are asked for each time, never cached under a suffix.
    QPixmap pm;
    // No other test here asks for an exe file, so the result does not depend on what ran before.
    QVERIFY(!QPixmapCache::find(QStringLiteral("exe"), &pm));
}

void TestIconProvider::pixmapDevicePixelRatio()
{
    const QPixmap one = IconProvider::pixmap(m_green);
    QVERIFY(!one.isNull());
    // A file with a single image is shown at its own size, so the ratio stays 1.
    QCOMPARE(one.devicePixelRatio(), 1.0);
    QCOMPARE(one.size(), QSize(32, 32));

    // The vault icon holds 16, 32 and 48 pixel images: the largest, shown at 16.
    const QPixmap three = IconProvider::pixmap(QStringLiteral(":/res/vault.ico"));
    QVERIFY(!three.isNull());
    // 48 pixels shown at 16 give 48 / 16 = 3. The size() below still counts the 48 real pixels.
    QCOMPARE(three.devicePixelRatio(), 3.0);
    QCOMPARE(three.size(), QSize(48, 48));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral(":/res/vault.ico"), &cached));
}

void TestIconProvider::cachedPixmapMirrors()
{
    const QImage plain = IconProvider::cachedPixmap(m_halves, false).toImage();
    const QImage mirrored = IconProvider::cachedPixmap(m_halves, true).toImage();
    QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(plain.pixelColor(31, 31), QColor(Qt::blue));
    // Mirroring moves column x to 31 - x, so the red left half ends up on the right.
    QCOMPARE(mirrored.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(mirrored.pixelColor(31, 0), QColor(Qt::red));
    QCOMPARE(mirrored.pixelColor(0, 31), QColor(Qt::blue)); // top and bottom unchanged
    QPixmap pm;
    // The two variants have keys of their own, M1 and M0, so one does not replace the other.
    QVERIFY(QPixmapCache::find(m_halves + QStringLiteral("M1"), &pm));
    QVERIFY(QPixmapCache::find(m_halves + QStringLiteral("M0"), &pm));
}

void TestIconProvider::iconWithCount()
{
    const QImage image = IconProvider::iconWithCount(m_green, 7).pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(2, 30), QColor(Qt::green)); // left bottom untouched
    // The red badge sits at the right, 4 pixels in from the edge.
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Nearly pure red counts; pixels blended with the green at the badge's edge do not.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++red;
                QVERIFY2(x >= 8 && x <= 28, qPrintable(QStringLiteral("red at x=%1").arg(x)));
            }
        }
    // Without a badge the loop would find no red and pass, so some red is required.
    QVERIFY(red > 10);

    QPixmap pm;
    // The key is the path, "#" and the badge text, not the number. 1000 and -1 share the text 999+
    // and so the same pixmap, which the equal cache keys show, while 999 has an entry of its own.
    QVERIFY(QPixmapCache::find(m_green + QStringLiteral("#7"), &pm));
    IconProvider::iconWithCount(m_green, 1000);
    QPixmap big;
    QVERIFY(QPixmapCache::find(m_green + QStringLiteral("#999+"), &big));
    IconProvider::iconWithCount(m_green, -1);
    QPixmap negative;
    QVERIFY(QPixmapCache::find(m_green + QStringLiteral("#999+"), &negative));
    QCOMPARE(negative.cacheKey(), big.cacheKey());
    IconProvider::iconWithCount(m_green, 999);
    QVERIFY(QPixmapCache::find(m_green + QStringLiteral("#999"), &pm));
}

void TestIconProvider::iconWithLargeCount()
{
    const QImage image = IconProvider::iconWithLargeCount(m_green, m_redDot, 0).pixmap(32, 32).toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(image.pixelColor(23, 23), QColor(Qt::green));
    // The 8 pixel dot sits in the bottom right corner: 32 - 8 = 24, so it covers 24 to 31 both
    // ways and (23, 23) is still green.
    QCOMPARE(image.pixelColor(24, 24), QColor(Qt::red));
    QCOMPARE(image.pixelColor(31, 31), QColor(Qt::red));
    QCOMPARE(image.pixelColor(31, 0), QColor(Qt::green));
    QPixmap pm;
    // Both paths and the count are in the key, so another overlay on the same base gets its own
    // entry.
    QVERIFY(QPixmapCache::find(m_green + QLatin1Char('_') + m_redDot + QStringLiteral("_0"), &pm));
}

void TestIconProvider::missingImages()
{
    const QString missing = m_tmp.filePath("nope.png");
    QVERIFY(IconProvider::pixmap(missing).isNull());
    QVERIFY(IconProvider::cachedPixmap(missing, true).isNull());
    QVERIFY(IconProvider::iconWithCount(missing, 3).isNull());
    QVERIFY(IconProvider::iconWithLargeCount(missing, m_redDot, 0).isNull());
    QPixmap pm;
    // A failed load leaves no entry under the path.
    QVERIFY(!QPixmapCache::find(missing, &pm));
}

void TestIconProvider::folderIcon()
{
    QVERIFY(!IconProvider::folderIcon().isNull());
    // An icon can be non-null and still have nothing to draw, so a pixmap is asked for as well.
    QVERIFY(!IconProvider::folderIcon().pixmap(16, 16).isNull());
}

// Pixmaps need a GUI application object, which this main function creates.
QTEST_MAIN(TestIconProvider)
#include "tst_iconprovider.moc"

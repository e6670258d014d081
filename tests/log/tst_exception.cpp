/*
 * Builds the exception type in both ways, from a number that selects a fixed text and from a text
 * taken as it stands, and reads it back through code() and what(). The text comes out as UTF-8
 * bytes. A last test throws a copy from inside a handler.
 */
#include "vyrexception.h"

#include <QtTest>

class TestException : public QObject
{
    Q_OBJECT
private slots:
    void fromCode_data();
    void fromCode();
    void fromMessage();
    void copyKeepsCodeAndMessage();
};

void TestException::fromCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << "No error.";
    QTest::newRow("3") << 3 << "The filename contains characters that are not allowed on all platforms and cannot be copied.";
    QTest::newRow("10") << 10 << "Invalid pointer.";
    QTest::newRow("13") << 13 << "Item is locked by another thread.";
    QTest::newRow("20") << 20 << "File not found.";
    // The table has no text for 6, and none past 20: the general text, never a read past the table.
    QTest::newRow("6 has no text") << 6 << "General error.";
    QTest::newRow("past the table") << 99 << "General error.";
    QTest::newRow("negative") << -1 << "General error.";
}

void TestException::fromCode()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    VYRException e(code);
    QCOMPARE(e.code(), code);
    QCOMPARE(QString::fromUtf8(e.what()), message);
}

void TestException::fromMessage()
{
    VYRException e(QStringLiteral("Duplicate item name."));
    // A text alone carries code 1, so it does not read as 0, "No error."
    QCOMPARE(e.code(), 1);
    QCOMPARE(QByteArray(e.what()), QByteArray("Duplicate item name."));

    // Umlauts, Japanese and a character outside the 16-bit range: a Latin-1 conversion would lose
    // part of it.
    const QString wide = QStringLiteral("Ordner \u00e4\u00f6\u00fc \u65e5\u672c \U0001F512");
    VYRException w(wide);
    QCOMPARE(QString::fromUtf8(w.what()), wide);
}

void TestException::copyKeepsCodeAndMessage()
{
    try {
        try {
            throw VYRException(13);
        } catch (VYRException &caught) {
            // The first exception ends with this handler, so the copy must not depend on its text.
            throw VYRException(caught);
        }
    } catch (VYRException &again) {
        QCOMPARE(again.code(), 13);
        QCOMPARE(QByteArray(again.what()), QByteArray("Item is locked by another thread."));
    }
}

QTEST_APPLESS_MAIN(TestException)
#include "tst_exception.moc"

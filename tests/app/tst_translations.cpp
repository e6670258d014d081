#include "appresources.h"
#include "languagetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The translation files: every source text of the sources and forms is in
// each .ts file, and every built file loads and installs.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryFile();
    void everyFileLoadsAndInstalls();
};

static QString sourceDir()
{
    return QDir::cleanPath(QStringLiteral(VYR_TEST_DATA) + QStringLiteral("/../.."));
}

// "context|source" of every message of a .ts file
static QSet<QString> messages(const QString &path)
{
    QSet<QString> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            out.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    return out;
}

void TestTranslations::everyTextInEveryFile()
{
    if (QStandardPaths::findExecutable("lupdate").isEmpty()
        && !QFile::exists(QStringLiteral("/usr/lib/qt5/bin/lupdate")))
        QSKIP("lupdate is not installed");
    const QDir translations(sourceDir() + QStringLiteral("/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    QCOMPARE(files.size(), 13);
    QTemporaryDir copy;
    for (const QString &f : files)
        QVERIFY(QFile::copy(translations.filePath(f), copy.filePath(f)));
    QProcess update;
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(QStringLiteral("sh"), {sourceDir() + QStringLiteral("/scripts/update-translations.sh"), copy.path()});
    QVERIFY(update.waitForFinished(120000));
    QCOMPARE(update.exitCode(), 0);
    for (const QString &f : files) {
        const QSet<QString> committed = messages(translations.filePath(f));
        QStringList missing = (messages(copy.filePath(f)) - committed).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(f + QStringLiteral(" lacks: ") + missing.mid(0, 5).join(QStringLiteral("; "))
                                               + QStringLiteral(" (run scripts/update-translations.sh)")));
    }
}

void TestTranslations::everyFileLoadsAndInstalls()
{
    initAppResources();
    for (const QString &code : LanguageTable::translatedCodes()) {
        QTranslator t;
        QVERIFY2(QFile::exists(LanguageTable::resourcePath(code)), qPrintable(code));
        QVERIFY2(t.load(LanguageTable::resourcePath(code)), qPrintable(code));
        QVERIFY2(QCoreApplication::installTranslator(&t), qPrintable(code));
        QCoreApplication::removeTranslator(&t);
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

/*
 * Ties the language box, the translation files and the system locale together through codes such
 * as "de_DE". The box's entries are two parallel lists, so a name and its code are found by the
 * same index. translatedCodes() starts from the box's codes but goes beyond them, so a code with a
 * translation file need not be in the box.
 */
#include "languagetable.h"

#include <QHash>

QStringList LanguageTable::names()
{
    // The order must match codes(): index 3 is the French name here and "fr_FR" there.
    return {QStringLiteral("Deutsch"),
            QStringLiteral("English"),
            QString::fromUtf8("Espa\u00f1ol"),
            QString::fromUtf8("Fran\u00e7ais"),
            QStringLiteral("Italiano"),
            QString::fromUtf8("\u65e5\u672c\u8a9e"),
            QString::fromUtf8("Portugu\u00eas"),
            QString::fromUtf8("\u7b80\u4f53\u4e2d\u6587\u7248"),
            QString::fromUtf8("\u7e41\u9ad4\u4e2d\u6587\u7248")};
}

QStringList LanguageTable::codes()
{
    return {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
            QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
            QStringLiteral("pt_PT"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
}

QStringList LanguageTable::translatedCodes()
{
    // Nine codes less English plus five that the box does not offer make 13.
    QStringList c = codes();
    c.removeAll(QStringLiteral("en_US"));
    c << QStringLiteral("ar_AR") << QStringLiteral("ko_KR") << QStringLiteral("nl_NL")
      << QStringLiteral("sv_SE") << QStringLiteral("tk_TK");
    return c;
}

QString LanguageTable::fileName(const QString &code)
{
    return QStringLiteral("hollow-key_") + code + QStringLiteral(".qm");
}

QString LanguageTable::resourcePath(const QString &code)
{
    return QStringLiteral(":/res/") + fileName(code);
}

QString LanguageTable::codeForLocale(const QString &localeName)
{
    static const QHash<QString, QString> neighbours = {
        {QStringLiteral("zh_SG"), QStringLiteral("zh_CN")}, {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")},
        {QStringLiteral("zh_MO"), QStringLiteral("zh_TW")}, {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")},
        {QStringLiteral("ko_KO"), QStringLiteral("ko_KR")}, {QStringLiteral("se_SE"), QStringLiteral("sv_SE")},
    };
    // A locale without a neighbour entry passes through unchanged.
    QString code = neighbours.value(localeName, localeName);
    if (code.startsWith(QLatin1String("ar")))
        code = QStringLiteral("ar_AR");
    // The match is exact, not by language: "pt_BR" was mapped and gives "pt_PT", but "de_AT" gives
    // "en_US".
    return codes().contains(code) ? code : QStringLiteral("en_US");
}

bool LanguageTable::isRightToLeft(const QString &code)
{
    return code.startsWith(QLatin1String("ar"));
}

// Both are filled during static initialisation, so the initialiser of a global in another source
// file must not rely on them.
const QStringList languageNameList = LanguageTable::names();
const QStringList languageCodeList = LanguageTable::codes();

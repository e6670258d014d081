#ifndef LANGUAGETABLE_H
#define LANGUAGETABLE_H

#include <QString>
#include <QStringList>

// The languages of the program: the nine of the language box and the
// translation files carried in the resources.
class LanguageTable
{
public:
    // Display names and codes of the language box, from its index 1 on.
    static QStringList names();
    static QStringList codes();
    // Every code with a translation file (English has none).
    static QStringList translatedCodes();
    // "hollow-key_" + code + ".qm"
    static QString fileName(const QString &code);
    // ":/res/" + fileName(code)
    static QString resourcePath(const QString &code);
    // The box's language for a system locale name: a few neighbours mapped
    // onto the table's codes; anything not in the table gives "en_US".
    static QString codeForLocale(const QString &localeName);
    static bool isRightToLeft(const QString &code);
};

// The table as the window's sources name it, filled before main runs.
extern const QStringList languageNameList;
extern const QStringList languageCodeList;

#endif // LANGUAGETABLE_H

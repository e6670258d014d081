#ifndef QTTRANSLATION_H
#define QTTRANSLATION_H

#include <QString>
#include <QStringList>

class QTranslator;

// Qt's own texts (the file dialogs' "Look in:", the boxes' Cancel) in the
// program's language: Qt's translation file "qtbase_" + language, taken
// from a "translations" folder beside the program (the portable folder)
// or else from Qt's own translations folder.
class QtTranslation
{
public:
    // Where the files are looked for, in that order.
    static QStringList folders();
    // The file for a language code of the program ("de_DE", "zh_TW"): the
    // code itself, its language alone, or another country's file of the
    // language ("pt_BR" for "pt_PT"); empty when there is none.
    static QString fileFor(const QString &code, const QStringList &folders = QtTranslation::folders());
};

#endif // QTTRANSLATION_H

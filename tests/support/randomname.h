#ifndef RANDOMNAME_H
#define RANDOMNAME_H

// Checks of a name with a random part: the fixed parts exactly, the random
// part by its length and its alphabet. Header only.

#include <QString>

namespace RandomName {

const char Hex[] = "0123456789abcdef";
// what mkdtemp(3) and mkstemp(3) put in place of XXXXXX
const char Portable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Whether name is prefix, then length characters of alphabet, then suffix.
inline bool matches(const QString &name, const QString &prefix, int length, const char *alphabet,
                    const QString &suffix = QString())
{
    if (name.size() != prefix.size() + length + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    const QString allowed = QString::fromLatin1(alphabet);
    for (int i = prefix.size(); i < prefix.size() + length; ++i) {
        if (!allowed.contains(name.at(i)))
            return false;
    }
    return true;
}

} // namespace RandomName

#endif // RANDOMNAME_H

/*
 * Pairs texts that hold control characters with their escaped forms, and searches output for such
 * characters left raw. The table is built once, on the first call, and shared by reference. The
 * search doesn't consult it but tests code ranges, and reports only the first hit.
 */
#include "support/controltext.h"

#include <QByteArrayList>

const QVector<ControlText> &controlTexts()
{
    // A hex escape takes in every hex digit after it, so "\x7f" ends its literal before the "b".
    // NUL is joined as a QChar because it would end a C string.
    static const QVector<ControlText> table = {
        {"colour", "a\x1b[31mred", "a\\u001b[31mred"},
        {"window title", "a\x1b]0;title\x07", "a\\u001b]0;title\\u0007"},
        {"NUL", QString("a") + QChar(0) + "b", "a\\u0000b"},
        {"backspace", "a\bb", "a\\bb"},
        {"tab", "a\tb", "a\\tb"},
        {"line feed", "a\nforged", "a\\nforged"},
        {"vertical tab", "a\vb", "a\\u000bb"},
        {"form feed", "a\fb", "a\\fb"},
        {"carriage return", "a\rforged", "a\\rforged"},
        {"DEL",
         "a\x7f"
         "b",
         "a\\u007fb"},
        {"next line", "a\u0085b", "a\\u0085b"},
        {"C1 introducer",
         "a\u009b"
         "31mb",
         "a\\u009b31mb"},
        {"line separator", "a\u2028b", "a\\u2028b"},
        {"paragraph separator", "a\u2029b", "a\\u2029b"},
        {"right-to-left override", "a\u202eb", "a\\u202eb"},
        {"byte order mark", "a\ufeffb", "a\\ufeffb"},
        {"format beyond U+FFFF", "a\U000E0001b", "a\\udb40\\udc01b"},
        {"shown as it is", "a \\n é 数 \U0001F600", "a \\n é 数 \U0001F600"},
    };
    return table;
}

QString rawControlIn(const QByteArray &lines)
{
    const QByteArrayList split = lines.split('\n');
    for (int number = 0; number < split.size(); ++number) {
        const QString line = QString::fromUtf8(split.at(number));
        for (const QChar character : line) {
            const ushort code = character.unicode();
            const bool raw = code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029
                             || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069)
                             || code == 0xfeff;
            if (raw)
                return QString("U+%1 in line %2").arg(code, 4, 16, QChar('0')).arg(number + 1);
        }
    }
    if (!lines.isEmpty() && !lines.endsWith('\n'))
        return "no line feed at the end";
    return {};
}

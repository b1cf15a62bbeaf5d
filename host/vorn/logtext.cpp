/*
 * Rewrites text so that characters which would not show stand as JSON escapes. logText() walks the
 * UTF-16 units, joins surrogate pairs to judge a whole character by isShown(), and then copies it
 * or passes its units to appendEscape().
 */
#include "vorn/logtext.h"

#include <iterator>

namespace vorn {
namespace {

bool isShown(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

struct ShortEscape
{
    char16_t character;
    char letter;
};

constexpr ShortEscape ShortEscapes[] = {{'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}};

void appendEscape(QString &line, char16_t unit)
{
    for (const ShortEscape &escape : ShortEscapes) {
        if (escape.character == unit) {
            line += '\\';
            line += escape.letter;
            return;
        }
    }
    line += QString("\\u%1").arg(uint(unit), 4, 16, QChar('0'));
}

} // namespace

QString logText(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (auto at = text.cbegin(); at != text.cend();) {
        // A character beyond U+FFFF takes two units; one that stands alone is a character of its own.
        const bool pair = at->isHighSurrogate() && std::next(at) != text.cend() && std::next(at)->isLowSurrogate();
        // Half of a pair that stands alone keeps its surrogate value here, which isShown() rejects
        // by its category.
        const char32_t character = pair ? QChar::surrogateToUcs4(*at, *std::next(at)) : at->unicode();
        const auto end = std::next(at, pair ? 2 : 1);
        if (isShown(character)) {
            line.append(at, int(end - at));
        } else {
            for (; at != end; ++at)
                appendEscape(line, at->unicode());
        }
        at = end;
    }
    return line;
}

} // namespace vorn

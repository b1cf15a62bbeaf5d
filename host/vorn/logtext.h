#pragma once

#include "vorn/vorn_global.h"

#include <QString>

namespace vorn {

/// \a text fit to stand in one line of a log or of stderr, whoever wrote it: every character that a terminal or an
/// editor would take as a control, a line break or a change of direction, rather than show, is written as it would be
/// in a JSON string: "\n", "\r", "\t", "\b" and "\f", and "\u" with four hexadecimal digits for every other one (a
/// surrogate pair beyond U+FFFF). Those are the characters of the Unicode categories Cc (C0 and C1 controls, DEL), Cf
/// (formats, such as the marks of direction), Zl and Zp (U+2028, U+2029), and halves of pairs that stand alone.
/// Quotes and backslashes stay as they are, so a JSON text stays valid JSON with the same content.
VORN_EXPORT QString logText(const QString &text);

} // namespace vorn

#pragma once

#include "quorvane_global.h"

#include <QSize>
#include <QString>

/// The scaled size that \a text ("width,height") names, or \a fallback, unchanged, when it names none that is usable.
QUORVANE_AUTOTEST_EXPORT QSize parseSizeString(const QString &text, const QSize &fallback);

/// The scaled size of a window whose app asks for none.
QUORVANE_AUTOTEST_EXPORT QSize defaultWindowSize();

#include "window/frame/sizestring.h"

#include "tuzlite/ui/dp.h"

#include <QStringList>

QSize parseSizeString(const QString &text, const QSize &fallback)
{
    // Larger than any screen, yet small enough for a view of that size to be drawn.
    constexpr int LongestSide = 8192;

    const QStringList sides = text.split(',');
    bool widthOk = false;
    bool heightOk = false;
    const QSize size(sides.first().toInt(&widthOk), sides.last().toInt(&heightOk));
    if (sides.size() < 2 || !widthOk || !heightOk || !size.isValid())
        return fallback;
    return dp(qMin(size.width(), LongestSide), qMin(size.height(), LongestSide));
}

QSize defaultWindowSize()
{
    return dp(800, 600);
}

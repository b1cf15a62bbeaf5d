#pragma once

#include <QColor>
#include <QStyleOption>

/// What the frame of a user panel is painted from.
class KUserInfoPaneStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = 0x08040F02 };
    enum StyleOptionVersion { Version = 1 };

    explicit KUserInfoPaneStyleOption(int version = Version);

    /// Reads everything but the rectangle from \a themeClass; the colours are those for a theme that has none.
    void initFromTheme(const QString &themeClass, const QColor &defaultBorder, const QColor &defaultBackground);
    void drawFrame(QPainter *painter) const;

    int roundFlags = 0;
    int radius = 0;
    QColor borderColor;
    QColor backgroundColor;
};

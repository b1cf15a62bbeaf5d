#pragma once

#include "tuzlite/ui/klitestyle.h"

/// Short forms of KLiteStyle's scaling, for layout code: design lengths to whole pixels.
inline int dp(int length)
{
    return KLiteStyle::dpiScaled(length);
}

inline QSize dp(int width, int height)
{
    return KLiteStyle::dpiScaledSize(width, height);
}

inline QMargins dp(int left, int top, int right, int bottom)
{
    return KLiteStyle::dpiScaledMargins(left, top, right, bottom);
}

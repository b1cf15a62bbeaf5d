#pragma once

#include "quorvane_global.h"

#include <QIcon>
#include <QPixmap>

/// \a pixmap with everything outside its inscribed ellipse cleared, with a smooth rim. Null stays null.
QUORVANE_AUTOTEST_EXPORT QPixmap cropToEllipse(const QPixmap &pixmap);

/// \a icon stretched to \a size and cropped to a circle. Null for an icon without a picture.
QUORVANE_AUTOTEST_EXPORT QIcon makeRoundIcon(const QIcon &icon, const QSize &size);

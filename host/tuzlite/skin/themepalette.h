#pragma once

#include <QPalette>

/// The theme's colours in the roles of Qt's own widgets.
QPalette themePalette(bool dark);

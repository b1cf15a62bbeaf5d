#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

/// Moves a window to the middle of \a other, unless that is null.
inline void centerOn(QWidget *window, const QWidget *other)
{
    if (!other)
        return;
    const QSize rest = other->size() - window->size();
    window->move(other->mapToGlobal({rest.width() / 2, rest.height() / 2}));
}

/// Centres \a dialog on \a owner now, and again each time that the owner's window moves or either changes size, until
/// the dialog hides or the user presses a button on either window. Nothing happens when \a owner is null.
///
/// A window that the window manager is still placing has no known place, even when it is already exposed: Qt may
/// take it to be at the origin for a while, and learns the truth only later.
TUZLITE_EXPORT void keepCentredOn(QWidget *dialog, QWidget *owner);

#pragma once

#include <QWidget>

/// Moves a window to the middle of \a other, unless that is null.
inline void centerOn(QWidget *window, const QWidget *other)
{
    if (!other)
        return;
    const QSize rest = other->size() - window->size();
    window->move(other->mapToGlobal({rest.width() / 2, rest.height() / 2}));
}

#pragma once

#include "tuzlite/ui/frame/kframetitlebar.h"

#include <QColor>

class QDialog;

// What the About and the Declaration dialog have in common.

/// The text colour where the theme has none.
inline const QColor DialogTextColor(79, 93, 121);

/// A tall title bar with a bare close icon.
class KAppDialogTitleBar : public KFrameTitleBar
{
    Q_OBJECT

public:
    explicit KAppDialogTitleBar(KFrameWindow *window);

    QSize sizeHint() const override;

protected:
    /// Gives \a action the size, cursor and theme class of the close button.
    static KFrameAction *asCloseAction(KFrameAction *action, const QString &themeClass);
};

/// Runs a dialog from the heap and deletes it, unless its parent has taken it along in the meantime.
void execAndDelete(QDialog *dialog);

#pragma once

#include "tuzlite/ui/frame/kframewidget.h"

class KFrameWindow;

/// The area of a KFrameWindow below its title bar.
class TUZLITE_EXPORT KFrameClientWidget : public KFrameWidget
{
    Q_OBJECT

public:
    explicit KFrameClientWidget(QWidget *parent = nullptr);

    /// The framed window that this widget is in, or null.
    KFrameWindow *mainWindow() const;
};

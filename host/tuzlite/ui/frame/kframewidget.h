#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

/// Base of frameless pop-ups and client areas. It paints nothing, but has the palette of its surface. A pop-up stays
/// open while another window opens (see KPopupGuard).
class TUZLITE_EXPORT KFrameWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KFrameWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
};

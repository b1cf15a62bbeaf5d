#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QDialog>

/// Base of the suite's self-drawn windows: a dialog with the palette of its surface.
class TUZLITE_EXPORT KFrameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KFrameDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
};

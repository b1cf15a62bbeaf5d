#pragma once

#include <QWidget>

/// The thin upright line between items of the title bar.
class KTitlebarSeparator : public QWidget
{
    Q_OBJECT

public:
    /// \a width, unscaled, is that of the space in whose middle the line stands.
    KTitlebarSeparator(QWidget *titlebar, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

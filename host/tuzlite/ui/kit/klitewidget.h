#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

/// A container that paints the "background" and "border" of its theme class.
class TUZLITE_EXPORT KLiteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KLiteWidget(QWidget *parent = nullptr);

    void applyThemeClass(const QString &themeClass);

protected:
    void paintEvent(QPaintEvent *event) override;
};

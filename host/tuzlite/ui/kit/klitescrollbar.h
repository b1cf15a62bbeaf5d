#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QScrollBar>

/// A slim scroll bar without line buttons, styled from a theme class that extends "KLiteScrollBar".
class TUZLITE_EXPORT KLiteScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit KLiteScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    void applyThemeClass(const QString &themeClass);

protected:
    bool event(QEvent *event) override;

private:
    void updateFromTheme();
};

#pragma once

#include "tuzlite/ui/ithemeobject.h"

#include <QLabel>

/// The window's title, in the font and colour of its theme class.
class KAppWindowTextLabel : public QLabel, public IThemeObject
{
    Q_OBJECT

public:
    explicit KAppWindowTextLabel(QWidget *parent);

    QString getThemeClass() const override;
    void setThemeClass(const QString &themeClass) override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

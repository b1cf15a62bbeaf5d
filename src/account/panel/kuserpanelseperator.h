#pragma once

#include <QWidget>

/// The line between two sections of the user panel.
class KUserPanelSeperator : public QWidget
{
    Q_OBJECT

public:
    explicit KUserPanelSeperator(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

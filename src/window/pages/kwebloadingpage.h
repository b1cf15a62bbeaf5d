#pragma once

#include "quorvane_global.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

/// Stands in front of a web view while its page loads. It animates only while it is shown.
class QUORVANE_AUTOTEST_EXPORT KWebLoadingPage : public QWidget
{
    Q_OBJECT

public:
    /// A null \a icon gives a spinner, an empty \a text the standard caption.
    explicit KWebLoadingPage(QWidget *parent, const QIcon &icon = {}, const QString &text = {});

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTimeOut();

private:
    void paintSpinner(QPainter &painter, const QRect &area) const;

    QIcon m_icon;
    QString m_text;
    QTimer m_timer;
    int m_angle = 0;
    int m_dot = 1;
};

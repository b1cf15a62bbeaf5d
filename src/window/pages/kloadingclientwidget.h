#pragma once

#include "quorvane_global.h"

#include <QTimer>
#include <QWidget>

/// What an app window shows until the app's view exists. It animates only while it is shown.
class QUORVANE_AUTOTEST_EXPORT KLoadingClientWidget : public QWidget
{
    Q_OBJECT

public:
    KLoadingClientWidget(QWidget *parent, const QString &appName);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTimer();

private:
    QString m_appName;
    QTimer m_timer;
    int m_frame = 0;
};

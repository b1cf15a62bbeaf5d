#pragma once

#include "quorvane_global.h"

#include <QWidget>

class QLabel;

/// What an app window shows when its app cannot be loaded.
class QUORVANE_AUTOTEST_EXPORT KLoadingFailedClientWidget : public QWidget
{
    Q_OBJECT

public:
    KLoadingFailedClientWidget(QWidget *parent, const QString &appName);

signals:
    void CloseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_message;
};

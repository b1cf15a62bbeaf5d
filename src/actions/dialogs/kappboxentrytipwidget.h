#pragma once

#include "quorvane_global.h"

#include <QDialog>
#include <QPixmap>

/// A small tip about one app: its icon and a text, with an OK and a close button.
class QUORVANE_AUTOTEST_EXPORT KAppBoxEntryTipWidget : public QDialog
{
    Q_OBJECT

public:
    KAppBoxEntryTipWidget(const QString &appId, const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onClose();
    void onOk();
    void onIconLoadFinished(const QString &appId);

private:
    QString m_appId;
    QPixmap m_icon;
};

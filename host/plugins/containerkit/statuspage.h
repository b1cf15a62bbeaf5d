#pragma once

#include <QWidget>

class KLiteButton;
class KLiteLabel;

/// Stands in for an app's view while it loads, and when it has failed to.
class StatusPage : public QWidget
{
    Q_OBJECT

public:
    explicit StatusPage(QWidget *parent);

    void showLoading();
    void showFailure();

signals:
    void retryRequested();

private:
    KLiteLabel *const m_text;
    KLiteButton *const m_retry;
};

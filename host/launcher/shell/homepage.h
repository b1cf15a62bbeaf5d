#pragma once

#include <QMap>
#include <QWidget>

class AppCardView;
class KLiteLabel;

/// The host window's first tab: the apps that the user has pinned to quick access, and all that are installed.
/// It looks again whenever it is shown or its window is activated.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

signals:
    void appActivated(const QString &appId, const QString &src);

protected:
    bool event(QEvent *event) override;

private:
    void refresh();
    void showPinMenu(const QPoint &position);

    KLiteLabel *const m_pinsHeading;
    AppCardView *const m_pins;
    AppCardView *const m_apps;
    KLiteLabel *const m_emptyHint;
    QMap<QString, QString> m_packages;
};

/*
 * Declares a page that animates itself: event() starts and stops m_timer, the timer moves m_angle,
 * and paintEvent turns the ring by it. Name and icons are fixed at construction, while colours and
 * the font are asked of the theme at each paint.
 */
#pragma once

#include "quorvane_global.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

class QLabel;

/// For other modules to show while an app starts: its icon in a ring, its name and a turning loading ring.
class QUORVANE_EXPORT KAppLoadingPage : public QWidget
{
    Q_OBJECT

public:
    KAppLoadingPage(QWidget *parent, const QString &appName, const QIcon &appIcon);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onLoading();

private:
    void initUi();
    void paintAppPortrait(QPainter &painter) const;
    void paintRoundLoading(QPainter &painter) const;
    void resetLoadingRotate() { m_angle = 0; }

    QPixmap getAppIcon() const;
    QString getAppName() const { return m_appName; }
    QString getThemeClass() const;
    QColor getBackgroundColor() const;
    QColor getFontColor() const;
    QFont getFontProperty() const;
    QColor getInnerRingBackgroundColor() const;
    QColor getOurRingBackgroundColor() const;

    QString m_appName;
    QIcon m_appIcon;
    QIcon m_ring;
    QLabel *m_portraitLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    // Stays empty; its geometry marks where the ring is drawn.
    QLabel *m_ringLabel = nullptr;
    QTimer m_timer;
    // In degrees, from 0 to 360 with both ends included.
    int m_angle = 0;
};

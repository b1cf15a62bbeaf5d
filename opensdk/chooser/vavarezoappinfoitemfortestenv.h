#pragma once

#include "opensdk/chooser/applaunchinfo.h"

#include <QWidget>

class KLiteBoxShadow;

/// A clickable card for one entry of the package chooser, laid out when it is first shown.
class OPENSDK_AUTOTEST_EXPORT VAvarezoAppInfoItemForTestEnv : public QWidget
{
    Q_OBJECT

public:
    enum Mode { OnlineAddress, FullPackage };
    static constexpr QSize CardSize{372, 52};

    VAvarezoAppInfoItemForTestEnv(QWidget *parent, const opensdk::AppLaunchInfo &info, int mode);

    /// The room around the card.
    QMargins shadowMargins() const;

signals:
    void runApp(const opensdk::AppLaunchInfo &info);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLayout *createVersionLine();
    QLayout *createAddressLine();

    const opensdk::AppLaunchInfo m_info;
    const bool m_isPackage;
    KLiteBoxShadow *const m_shadow;
    bool m_hovered = false;
};

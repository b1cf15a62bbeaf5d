#pragma once

#include "tuzlite/appframework/ikapptitlebar.h"
#include "window/titlebar/ktitlebar.h"

/// The title bar as apps reach it. It adds the subtitle and decides when the upgrade buttons show.
class QUORVANE_AUTOTEST_EXPORT KAppTitlebar : public KTitlebar, public AppFrameWork::IKAppTitlebar
{
    Q_OBJECT

public:
    using KTitlebar::KTitlebar;

    void setTitleWidget(const QString &text, const QString &toolTip, const QString &iconName,
                        bool withSeparator) override;
    void setIcon(const QIcon &icon) override;
    QString title() const override;
    void addWidget(QWidget *widget) override;
    void addWidgetEx(QWidget *widget, const QVariantMap &options) override;
    int height() const override;
    void setUpgradeText(const QString &text) override;
    void setUpgradeVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildSubtitleButton(const QString &iconName, bool withSeparator);
    void elideSubtitle();

    KLiteButton *m_subtitleButton = nullptr;
    QString m_subtitle;
};

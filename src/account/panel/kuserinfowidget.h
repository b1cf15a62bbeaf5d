#pragma once

#include "quorvane_global.h"

#include <QVariantMap>
#include <QWidget>

class KLiteButton;
class KLiteLabel;
class KUserAvatarButton;
class QStackedWidget;

/// The top block of the user panel: the avatar, the name and, under it, the membership badges or a line of text.
/// Call initUi() once, right after construction.
class QUORVANE_AUTOTEST_EXPORT KUserInfoWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void updateUserInfo();
    virtual void initUi();
    virtual void applyCorvixConfig(const QVariantMap &config);

signals:
    void UserIconClicked();
    void VipLogoClicked(const QVariant &clickMap);

protected:
    virtual QWidget *createInfoContainer(QWidget *parent);
    virtual QWidget *createSkuContainer(QWidget *parent, const QVariantList &items);

    /// Lays out the avatar and the info container; the arguments are in pixels.
    void buildRow(int leftMargin, int spacing, const QSize &avatarSize, const QSize &pictureSize);
    KLiteLabel *createNameLabel(QWidget *parent, const QString &themeClass, int height);
    void connectBadge(KLiteButton *badge);
    KUserAvatarButton *avatar() const { return m_avatar; }

private:
    KUserAvatarButton *m_avatar = nullptr;
    KLiteLabel *m_name = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_badgeRow = nullptr;
    KLiteLabel *m_vipLine = nullptr;
};

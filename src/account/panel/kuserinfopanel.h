#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframewidget.h"

#include <QPointer>
#include <QVariantMap>

class KAppRuntimeEnv;
class KLiteBoxShadow;
class KLiteButton;
class KLiteLabel;
class KUserInfoWidget;
class QBoxLayout;

/// The pop-up under the title bar's avatar: the user, an extension area shaped by the operations configuration, the
/// app's retail privilege if it has one, and the commands User Center, Privilege and Logout.
///
/// An app window has at most one, as its child. Call initLayout() once, right after construction. The panel keeps
/// working when the app is gone, but then sends no event or telemetry.
class QUORVANE_AUTOTEST_EXPORT KUserInfoPanel : public KFrameWidget
{
    Q_OBJECT

public:
    // kuserinfopanel.cpp
    /// The panel never reaches past the right edge of \a anchor.
    KUserInfoPanel(QWidget *parent, QWidget *anchor, KAppRuntimeEnv *env, bool noBoxShadow = false);

    /// Shows the panel under the global point \a where.
    virtual void showAt(const QPoint &where);
    void hidePanel();
    void hideIfCursorOutside();

    QSize sizeHint() const override;

    // kuserinfopanel_layout.cpp
    void initLayout();

    /// An empty \a config stands for a failed request, and offers a retry.
    virtual void applyCorvixConfig(const QVariantMap &config);

    /// Puts the app's \a widget in the place of the extension area, for good, and takes it over. Returns false, and
    /// changes nothing, when the panel has no such area (any more).
    bool setCustomerWidget(QWidget *widget);

protected slots:
    // kuserinfopanel.cpp
    virtual void onLogoutClicked();
    void onUserCenterClicked();
    virtual void onVipPrivilegeClicked();
    void onUserIconClicked();
    void onVipIconClicked(const QVariant &clickMap);
    void onUpgradeBtnClicked();
    void onExcetionRetyClicked();
    void onUserLoginStatusChanged();

protected:
    enum class Command { UserCenter, Privilege, Logout };

    // kuserinfopanel.cpp
    void paintEvent(QPaintEvent *event) override;

    virtual void paintBackground(QPainter *painter);
    /// Shows the panel at \a topLeft, or \a gap short of the anchor's right edge when it would pass that edge.
    void showWithinAnchor(QPoint topLeft, int gap);
    void reportClick(const QString &buttonName);
    QString metaText(const QString &key) const { return m_metaData.value(key).toString(); }

    KAppRuntimeEnv *env() const;
    KUserInfoWidget *userInfoWidget() const { return m_userInfo; }

    // kuserinfopanel_layout.cpp
    virtual void buildLayout();
    virtual QWidget *createUserInfoWidget(QWidget *parent);
    virtual QWidget *createExtWidget(QWidget *parent);
    virtual QWidget *createExceptionWidget(QWidget *parent);
    virtual QWidget *createPrivilegeDetailWidget(QWidget *parent);
    virtual void createButtons(QWidget *parent, QBoxLayout *layout);
    /// A left-aligned button for one of the three commands, connected to its slot; \a themeClass gets its suffix here.
    KLiteButton *createCommandButton(QWidget *parent, Command command, const QIcon &icon, const QString &themeClass);
    /// Builds \a block and makes it the panel's user block.
    QWidget *adoptUserInfoWidget(KUserInfoWidget *block, int heightDp);

private:
    // kuserinfopanel.cpp
    QMargins shadowMargins() const;
    void openUserCenter();
    void publish(const QString &name, const QVariantMap &payload);
    void hideInVipCardMode();

    // kuserinfopanel_layout.cpp
    void applyExtension(const QVariantMap &config);

    QPointer<QWidget> m_anchor;
    QPointer<KAppRuntimeEnv> m_env;
    QVariantMap m_metaData;
    KLiteBoxShadow *m_shadow = nullptr;

    KUserInfoWidget *m_userInfo = nullptr;
    QPointer<QWidget> m_extContainer;
    QPointer<QWidget> m_expireRow;
    QPointer<QWidget> m_exceptionRow;
    KLiteLabel *m_extendText = nullptr;
    KLiteLabel *m_expireLabel = nullptr;
    KLiteButton *m_upgradeButton = nullptr;
    bool m_adjustOnNextPaint = false;
};

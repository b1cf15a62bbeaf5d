#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/ithemeobject.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class KAiUpgradeVipBtn_tmx;
class KAppWindowTextLabel;
class KFrameMenu;
class KLiteButton;
class KUpgradeVipBtn;
class QHBoxLayout;
class QLabel;

/// The bar at the top of an app window: icon and title, room for the app's widgets, the upgrade buttons, the menu and
/// the window buttons. It does nothing to the window; every click leaves it as a signal.
///
/// Set the theme class, then call initUi(); everything else needs what that builds.
class QUORVANE_AUTOTEST_EXPORT KTitlebar : public QWidget, public IThemeObject
{
    Q_OBJECT

public:
    /// An action widget with this property set to true is hidden, leftmost first, while the bar is too narrow to show
    /// it beside the icon and a shortened title, and comes back when the bar widens.
    static constexpr const char *GivesWayProperty = "titlebar_gives_way";
    /// The separator that was added with an action widget.
    static constexpr const char *SeparatorProperty = "titlebar_separator";

    // ktitlebar.cpp
    /// The parent, \a window, chooses the maximise icon.
    explicit KTitlebar(QWidget *window);

    QString getThemeClass() const override;
    void setThemeClass(const QString &themeClass) override;

    virtual bool initUi(const QVariantMap &params);

    void setTitle(const QString &title);
    void setIcon(const QIcon &icon);
    void setMinimizeVisible(bool visible);
    void setMaximizeVisible(bool visible);
    /// These two only allow a button to be shown later.
    void setUpgradeEnabled(bool enabled) { m_upgradeEnabled = enabled; }
    void setAiUpgradeEnabled(bool enabled) { m_aiUpgradeEnabled = enabled; }
    void updateMaximizeIcon();

    void addTitleWidget(QWidget *widget);
    /// Puts \a widget left of the window buttons and of the widgets of earlier calls.
    void insertActionWidget(QWidget *widget, bool withSeparator);

    /// A close button like the bar's own, for a window without title bar. Nothing is connected to it.
    static KLiteButton *createCloseButton(QWidget *parent, const QString &themeSuffix, const QIcon &icon);
    static QSize iconSize();

    // ktitlebar_menu.cpp
    /// Builds the drop-down menu from the app's metadata, once. Its entries are made as it first opens.
    void initMenu(const QVariantMap &metaData);

signals:
    void MenuItemClick(const QString &event, const QString &name);
    /// Precedes the signal of each window button.
    void ActionClicked(const QString &name);
    void CustomActionClicked(const QString &name);
    void CloseClicked();
    void MinizeClicked();
    void MaxizeClicked();
    void UpgradeVip();
    void AiUpgradeHover_tmx(const QVariantMap &args);
    void ShowAiUpgrade_tmx();

protected:
    // ktitlebar.cpp
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    KUpgradeVipBtn *m_upgradeButton = nullptr;
    KAiUpgradeVipBtn_tmx *m_aiUpgradeButton = nullptr;
    bool m_upgradeEnabled = false;
    bool m_aiUpgradeEnabled = false;

private slots:
    // ktitlebar_menu.cpp
    void onMenuBtnClick();
    void onMenuItemClicked();
    void fillMenu();

    // ktitlebar.cpp
    void onActionClicked();

private:
    struct ButtonInfo;

    // ktitlebar.cpp
    static KLiteButton *createButton(QWidget *parent, const ButtonInfo &info, const QString &themeSuffix);
    KLiteButton *addWindowButton(QHBoxLayout *row, const ButtonInfo &info, void (KTitlebar::*onClick)());
    QWidget *buildTitleArea();
    void buildUpgradeButtons();
    QWidget *buildButtonArea();
    QWidget *buildCollapseCloseArea();
    int titleWidthToKeep() const;
    void makeRoomForTitle();

    static const ButtonInfo s_closeButton;

    QPointer<QWidget> m_window;
    QHBoxLayout *m_titleLayout = nullptr;
    QHBoxLayout *m_buttonAreaLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    KAppWindowTextLabel *m_titleLabel = nullptr;
    KLiteButton *m_menuButton = nullptr;
    KLiteButton *m_minimizeButton = nullptr;
    KLiteButton *m_maximizeButton = nullptr;
    KFrameMenu *m_menu = nullptr;
    QVariantMap m_menuMetaData;          ///< what the menu's entries are made from, until they are
    QList<QPointer<QWidget>> m_givenWay; ///< action widgets hidden for want of room
};

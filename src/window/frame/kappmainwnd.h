#pragma once

#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "window/frame/kappswindow.h"
#include "window/frame/kcloseclickcounter.h"

namespace AppFrameWork {
class IKAppMetaData;
}

/// The window as an app's container. It shows the loading page, then the app's view or the failure page; turns
/// title-bar clicks into events of the app; and asks the app before it closes. It deletes itself when it has closed.
class QUORVANE_EXPORT KAppMainWnd : public KAppsWindow, public AppFrameWork::IKAppContainer
{
    Q_OBJECT

public:
    using IKAppContainer::setMaximumWidth;
    using IKAppContainer::setMinimumWidth;
    using KAppsWindow::init;

    // kappmainwnd.cpp
    explicit KAppMainWnd(QWidget *parent = nullptr);
    ~KAppMainWnd() override;
    bool init(AppFrameWork::IKAppRuntimeEnv *env, KAppContext *context) override;
    AppFrameWork::IKAppTitlebar *titlebar() override;
    bool setTitle(const QString &title) override;
    bool setIcon(const QIcon &icon) override;
    bool showContainer(int windowState) override;
    bool hideContainer() override;
    AppFrameWork::IKAppRuntimeEnv *runtimeEnv() override;
    QWidget *getWidget() override;
    bool isActive() override;
    void answerQueryClose(bool canClose) override;
    void setFixedSize(QSize size) override;
    void setFixedWidth(int width) override;

    /// Shows the window, normal or maximised, above the others and with the focus.
    void showInFront(int windowState);

public slots:
    // kappmainwnd_lifecycle.cpp
    /// Hides the floating close button of an app that draws its own.
    void onUpdateCloseBtn();

protected slots:
    // kappmainwnd_lifecycle.cpp
    void onPluginInitFinished();
    void onPluginClientReady(QWidget *view);
    void onPluginLoadFailed();
    void onLoadFailedViewClick();
    void onUpdateWindowIcon(const QVariantMap &args);
    void onUpdateLaunchSrc(const QVariantMap &args);

    // kappmainwnd_titlebar.cpp
    void onMenuItemClicked(const QString &event, const QString &name);
    void onCustomActionClick();
    void onCustomActionClick(const QString &name);
    void onActionClicked(const QString &name);
    void onMinized() override;
    void onMaximed() override;
    void onUpgradeVip();
    void onFeedBackClicked();
    void onAiUpgradeHover_tmx(const QVariantMap &args);
    void onShowAiUpgrade_tmx();

    // kappmainwnd_close.cpp
    void onClose() override;
    void onAppNotifyClose(const QVariantMap &args);
    void onTimerTimeout();

protected:
    // kappmainwnd.cpp
    void changeEvent(QEvent *event) override;

    // kappmainwnd_close.cpp
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // kappmainwnd_titlebar.cpp
    void buildTitlebar(const AppFrameWork::IKAppMetaData &metaData);
    void addAccountWidget(const AppFrameWork::IKAppMetaData &metaData);

    // kappmainwnd_lifecycle.cpp
    void applyResizeSettings(const AppFrameWork::IKAppMetaData &metaData);
    void applyMinimumSize(const QString &sizeText);

    // kappmainwnd_close.cpp
    void forceClose();
    void reportTitlebarClose();

    // kappmainwnd.cpp
    void reportStart(const QString &action);

    // These four do nothing, or give nothing, once the environment is gone.
    void publish(const QString &event, const QVariantMap &args = {});
    void report(const QString &event, const QMap<QString, QString> &fields);
    QString appId() const;
    const AppFrameWork::IKAppMetaData *metaData() const;

    QPointer<AppFrameWork::IKAppRuntimeEnv> m_env;
    QString m_launchSource; ///< handed to the app as "scene" at the next activation
    KCloseClickCounter m_closeClicks{this};
    bool m_forceClose = false;
    bool m_forcedByClicks = false;
    bool m_showCloseButton = true;
    bool m_titlebarBuilt = false;
};

#pragma once

#include "tuzlite/appframework/newsmsgdata.h"
#include "tuzlite/script/kveltoextentionapimgr.h"

#include <QVariantMap>

#include <functional>

class KAppRuntimeEnv;
class KCloudSvrProxy;
class QObject;
class QWidget;

/// The work that the runtime (KAppRuntimeEnv, KFrameworkEnv, KVeyCoreApplication) hands to the layers above it, whose
/// classes it must not include. Each layer fills its slots once, as the library loads, from the file that does the
/// work; an empty slot does nothing.
struct RuntimeCollaborators
{
    /// Puts the offers into the title bar of the app's window and sets its upgrade button. Filled by window/titlebar.
    std::function<void(KAppRuntimeEnv *)> fillTitlebar;
    /// Sets the text and visibility of the title bar's upgrade button. Filled by window/titlebar.
    std::function<void(KAppRuntimeEnv *)> updateUpgradeButton;

    /// Makes the widget that a container asks its app for by name; null for an unknown name. Filled by account.
    std::function<QWidget *(KAppRuntimeEnv *, const QString &name, QWidget *parent)> requestWidget;

    /// Shows the operations configuration in the account widgets of the app's window; false when the window has no
    /// account area. Filled by account.
    std::function<bool(KAppRuntimeEnv *, QVariantMap config)> showOperationsConfig;
    /// Puts the app's own widget into the user panel of its window, \a window, making the panel if there is none yet;
    /// false when the panel does not take it. Filled by account/panel.
    std::function<bool(KAppRuntimeEnv *, QWidget *window, QWidget *widget)> setUserPanelWidget;
    /// Makes the process's proxy of the cloud account service, a child of \a parent. Filled by account/layer.
    std::function<KCloudSvrProxy *(QObject *parent)> makeCloudProxy;

    /// What the notification service answers about an app: whether it answered, and its messages.
    using NotifyConfigDone = std::function<void(bool ok, const QList<AppFrameWork::VIruVididOvuzNewsMsgData> &)>;
    /// Asks the notification service for the app's messages, and calls \a done later, on the environment's thread,
    /// unless the environment has ended by then. Filled by actions.
    std::function<void(KAppRuntimeEnv *, const QString &appId, NotifyConfigDone done)> requestNotifyConfig;

    /// Makes the object "AppFrameWork" of a "newweb" page. Filled by jsengine.
    KVeltoExtentionAPIMgr::Factory appFrameWorkScriptObject = nullptr;

    /// Starts the web engine ahead of time in a spare process, by making a web client that nothing shows. Filled by
    /// window/web.
    std::function<void()> startWebEngine;

    /// The one set of the process. It lives as long as the library.
    static RuntimeCollaborators &instance();
};

#pragma once

#include <QVariantMap>

#include <functional>

class KAppRuntimeEnv;
class QWidget;

/// The work that KAppRuntimeEnv hands to the layers above it, which own the widgets that it must not include. Each
/// layer fills its slots once, as the library loads, from the file that does the work; an empty slot does nothing.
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

    /// The one set of the process. It lives as long as the library.
    static RuntimeCollaborators &instance();
};

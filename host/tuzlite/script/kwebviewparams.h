#pragma once

#include <QString>

/// What a KCefViewWidget shows, and how.
struct KWebviewParams
{
    /// Also that of every other page (KWebPage::setLoadTimeout()).
    static constexpr int DefaultLoadTimeout = 10000;

    QString url;
    QString id; ///< an app's id gives the page that app's files and web storage
    QString pluginName;
    /// Milliseconds after which a load gives way (see KWebPage::setLoadTimeout()); 0 waits for ever.
    int loadTimeoutInterval = DefaultLoadTimeout;
    /// Shows the page as soon as its document is ready, without waiting for pictures and frames.
    bool usePageReady = false;
    /// Lets a local page fetch from any origin. It never widens who may call native objects.
    bool allowAllOrigin = false;
    /// Covers the browser with the waiting page and the error page.
    bool useNativePages = false;
};

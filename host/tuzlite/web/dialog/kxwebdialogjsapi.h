/*
 * Keeps the script's methods apart from the window: the private slots answer the page, and the
 * signals tell the widget what it asked for.
 */
#pragma once

#include "tuzlite/web/bridge/kxcommonjsapi.h"

/// The root script object of a KxCommonWebWidget's page.
class KxWebDialogJsApi : public KxCommonJsApi
{
    Q_OBJECT

public:
    using KxCommonJsApi::KxCommonJsApi;

signals:
    void closeRequested();
    void infoNotified(const QString &name, const QString &info);

private slots:
    void closeWindow(KxWebViewJSContext &context);
    void updatevipinfo(KxWebViewJSContext &context);
    void notifyInfo(KxWebViewJSContext &context);
};

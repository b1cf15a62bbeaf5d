#pragma once

#include "window/web/kbrowserdelegatebase.h"

#include <QPointer>

/// The delegate of apps that work with a document: forwards to a delegate of the task-pane plug-in, and does nothing
/// when that plug-in is not loaded.
class QUORVANE_AUTOTEST_EXPORT KDocumentBrowserDelegateImpl : public KBrowserDelegateBase
{
    Q_OBJECT

public:
    explicit KDocumentBrowserDelegateImpl(KAppRuntimeEnv *env);

    /// Ignores its arguments; the script object of the task pane is announced by jsApiCreated().
    void createJsApi(KxWebViewContainer *container, KxCommonJsApi **api) override;
    void createBrowser(QWidget *containerWidget, QWidget **browser, int kind) override;

private:
    QPointer<AppFrameWork::IKBrowserDelegate> m_paneDelegate;
};

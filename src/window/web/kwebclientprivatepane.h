#pragma once

#include "quorvane_global.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QWidget>

class KWebClientWidget;

/// The page of a KWebClientWidget that holds the browser, and that reacts when the browser fails. What the page's
/// document had registered ends with the document, in the page's script root.
class QUORVANE_AUTOTEST_EXPORT KWebClientPrivatePane : public QWidget
{
    Q_OBJECT

public:
    explicit KWebClientPrivatePane(KWebClientWidget *owner);
    ~KWebClientPrivatePane() override;

    /// Has the owner create the container and its browser. Only the first call does anything.
    void init();

    /// Null before init().
    KxWebViewContainer *container() const { return m_container; }

    /// Whether a link that asks for a new window replaces the page. Otherwise it is ignored.
    void setOpenLinksInPlace(bool inPlace) { m_openLinksInPlace = inPlace; }

signals:
    void browserCreated();
    void beforeCreateBrowser();
    void webcontainerCreated(KxWebViewContainer *container);

private slots:
    void onrenderProcAbnormalTerminate(KxWebViewRenderProcessAbnormalTermination status);
    void onbrowserException(int reason);
    void onLinkClicked(const KxWebViewClickedContext &context);

private:
    KWebClientWidget *const m_owner;
    KxWebViewContainer *m_container = nullptr;
    bool m_openLinksInPlace = false;
};

#pragma once

#include "tuzlite/script/kwebviewparams.h"
#include "tuzlite/tuzlite_global.h"

#include <QWidget>

#include <memory>

/// A browser whose page can use the objects of KVeltoExtentionAPIMgr synchronously, from its first script on.
class TUZLITE_EXPORT KCefViewWidget : public QWidget
{
    Q_OBJECT

public:
    enum KCefViewNativePageState : int { WaitingPageState, WebPageState, ErrorPageState };
    Q_ENUM(KCefViewNativePageState)

    enum BrowserExceptionCode { EngineUnavailable = 1 };

    explicit KCefViewWidget(QWidget *parent = nullptr);
    ~KCefViewWidget() override;

    /// Starts the browser and its load. The signals come later, so they may be connected after this call.
    void init(const KWebviewParams &params);
    void runJavaScript(const QString &script);

    /// Negative while there is no browser: before it is created, and after its renderer has ended.
    int browserId() const;
    /// How many native objects the page holds.
    int scriptObjectCount() const;
    KCefViewNativePageState nativePageState() const;
    const KWebviewParams &params() const;

    /// Names the family of views to which this one belongs, for the log.
    void setGroupName(const QString &name);
    void setWindowBackgroundColor(int red, int green, int blue);

    /// Dragging the page inside such an area moves the window. The areas that are given while a document is shown, as
    /// at its request, go with the document: the next one has those that were given before any.
    void addDragArea(const QRect &area);
    void clearDragArea();

public slots:
    /// Opens the address of init() again.
    void reload();

signals:
    /// Comes before the page's first script runs, and again when a page is reopened after its renderer has ended.
    void sigBrowserCreated(int browserId);
    void sigLoadFinished(bool ok);
    void sigSetNativePageState(KCefViewWidget::KCefViewNativePageState state);
    void sigBrowserException(int code);
    void sigRenderProcessTermiated();

protected:
    void showEvent(QShowEvent *event) override;

    // Each is asked for once, when it is first needed; null leaves the bare background. An error page's signal
    // retry(), if it has one, reloads.
    virtual QWidget *createWaitingPage();
    virtual QWidget *createErrorPage();

private:
    void start();
    bool createPage();
    void finishLoad(bool ok);
    void onRendererTerminated();
    /// Whether the change of the drag areas now being made is that of a document, the one shown; notes it if so.
    bool documentOwnsChange();
    void endDocumentDragAreas();
    void setNativePageState(KCefViewNativePageState state);
    void showNativePage();
    void log(const QString &text) const;

    struct Private;
    const std::unique_ptr<Private> d;
};

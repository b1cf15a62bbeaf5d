#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

class KxCommonJsApi;
class KxWebViewContainer;
class QRect;
class QWidget;

namespace appframework {

/// What a web client shows. Travels as an int in currentPageChanged() and webBrowserPageChanged().
enum PageType { PG_None = -1, PG_LoadingPane = 0, PG_ErrorPane = 1, PG_WebPane = 2 };

} // namespace appframework

namespace AppFrameWork {

class IKAppRuntimeEnv;

/// Supplies one app with the view that shows its page and with the script object that the page talks to.
class TUZLITE_EXPORT IKBrowserDelegate : public QObject
{
    Q_OBJECT

public:
    /// The kind of browser that serves as an app's client view.
    static constexpr int ClientBrowser = 2;

    explicit IKBrowserDelegate(QObject *parent = nullptr);
    ~IKBrowserDelegate() override;

    /// Stores the script object for \a container in \a api, unless that is null. The container owns the object.
    virtual void createJsApi(KxWebViewContainer *container, KxCommonJsApi **api) = 0;

    /// Stores a new view, a child of \a containerWidget, in \a browser, which the caller presets to null.
    virtual void createBrowser(QWidget *containerWidget, QWidget **browser, int kind) = 0;

    /// Lets the user move the window by a part of the page.
    virtual void setDragArea(const QRect &area) = 0;

signals:
    /// \a page is an appframework::PageType.
    void webBrowserPageChanged(int page);
};

/// The export "createbrowserdelegate" of the task-pane plug-in. The plug-in owns the result.
using CreateBrowserDelegateFunction = IKBrowserDelegate *(*)(IKAppRuntimeEnv *env);

} // namespace AppFrameWork

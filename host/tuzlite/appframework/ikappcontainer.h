#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QSize>

class KAppContext;
class QIcon;
class QString;
class QWidget;

namespace AppFrameWork {

class IKAppRuntimeEnv;
class IKAppTitlebar;

/// The place where one app is shown: a window, a tab or a pane.
///
/// A container is made by the container factory and lives as long as its widget. The runtime environment never
/// deletes it; it ends the app when the widget is destroyed.
class TUZLITE_EXPORT IKAppContainer
{
public:
    /// The values that showContainer() understands; any other counts as ShowNormal.
    enum WindowState { ShowNormal = 0, ShowMaximized = 1 };

    virtual ~IKAppContainer();

    /// Ties the container to its app. Called once, before the app's package is loaded.
    virtual bool init(IKAppRuntimeEnv *env, KAppContext *context) = 0;
    /// Null for a container without a title bar.
    virtual IKAppTitlebar *titlebar() = 0;
    virtual bool setTitle(const QString &title) = 0;
    virtual bool setIcon(const QIcon &icon) = 0;
    virtual bool showContainer(int windowState) = 0;
    virtual bool hideContainer() { return false; }
    /// Null before init() and once the environment is gone.
    virtual IKAppRuntimeEnv *runtimeEnv() { return nullptr; }
    virtual QWidget *getWidget() = 0;
    virtual bool isActive() = 0;
    /// Receives a page's late answer to a close query.
    virtual void answerQueryClose(bool canClose) = 0;

    // Sizes are those of the content, in pixels that the caller has already scaled.
    virtual void setFixedSize(QSize /*size*/) {}
    virtual void switchWebView() {}
    virtual void setFixedWidth(int /*width*/) {}
    virtual void setMaximumWidth(int /*width*/) {}
    virtual void setMinimumWidth(int /*width*/) {}
};

} // namespace AppFrameWork

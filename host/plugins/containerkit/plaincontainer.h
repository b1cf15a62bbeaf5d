#pragma once

#include "tuzlite/appframework/containerfactory.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/apps/kclientsvrproxy.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <optional>

class QStackedLayout;
class StatusPage;

/// An app container without a title bar of its own: a page of the host window, or a window that the window manager
/// frames. It shows the app's client view, and deletes itself when it is closed.
///
/// A close asks the app first, and so does Escape in a container that is never docked. When the app's receivers take
/// the question, the container closes once every one of them has agreed through answerQueryClose(), however late; the
/// app's own request to end closes it at once.
class PlainContainer : public QWidget, public AppFrameWork::IKAppContainer
{
    Q_OBJECT

public:
    bool init(AppFrameWork::IKAppRuntimeEnv *env, KAppContext *context) override;
    AppFrameWork::IKAppTitlebar *titlebar() override { return nullptr; }
    bool setTitle(const QString &title) override;
    bool setIcon(const QIcon &icon) override;
    bool showContainer(int windowState) override;
    AppFrameWork::IKAppRuntimeEnv *runtimeEnv() override { return m_env; }
    QWidget *getWidget() override { return this; }
    bool isActive() override { return isVisible() && isActiveWindow(); }
    void answerQueryClose(bool canClose) override;

protected:
    /// Docks into \a area of the host window. Without an area, or without a host window, it is a window itself, of
    /// the app's "wndsize" or else \a defaultSize (in dp).
    PlainContainer(QWidget *parent, std::optional<KClientSvrProxy::DockArea> area, const QSize &defaultSize);

    /// Takes \a view over, in place of an earlier one.
    void setView(QWidget *view);
    void publish(const QString &event, const QVariantMap &args = {});

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onDoClose(const QVariantMap &);

private:
    /// Closes without asking again: the app itself wants to end.
    void closeNow();
    bool userInsists();

    const std::optional<KClientSvrProxy::DockArea> m_area;
    QStackedLayout *const m_pages;
    StatusPage *const m_status;
    QPointer<AppFrameWork::IKAppRuntimeEnv> m_env;
    QPointer<QWidget> m_view;
    QElapsedTimer m_sinceCloseRequest;
    int m_closeRequests = 0;
    int m_awaitedAnswers = 0; ///< of the receivers asked last, those that have not agreed yet
    bool m_mayClose = false;
};

/// Registers \a Container, whose constructor takes the parent widget, for one type.
template <typename Container>
class PlainContainerFactory : public VIruVididOvuzContainerFacotryItemBase
{
public:
    explicit PlainContainerFactory(AppFrameWork::ContainerType type)
        : VIruVididOvuzContainerFacotryItemBase(type)
    {
        VIruVididOvuzContainerFacotry::registerFrameWorkContainer(this);
    }
    ~PlainContainerFactory() override { VIruVididOvuzContainerFacotry::unRegisterFrameWorkContainer(this); }

    AppFrameWork::IKAppContainer *create(QWidget *parent, AppFrameWork::IKAppRuntimeEnv *) override
    {
        return new Container(parent);
    }
};

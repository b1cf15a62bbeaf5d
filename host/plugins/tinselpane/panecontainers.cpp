/*
 * Defines the containers for side panes and modeless windows, and ties each to its window kinds
 * through factory objects at file scope. Both leave their behaviour to PlainContainer; the pane
 * adds an event whenever it is shown or hidden, so that the app can follow its visibility.
 */
#include "plugins/containerkit/plaincontainer.h"
#include "tuzlite/appframework/eventnames.h"

namespace {

/// An app in the host window's side pane.
class PaneContainer : public PlainContainer
{
public:
    explicit PaneContainer(QWidget *parent)
        : PlainContainer(parent, KClientSvrProxy::DockArea::SidePane, {360, 640})
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        PlainContainer::showEvent(event);
        publish(PageEvent::PanelActive, {{"isActive", true}});
    }

    void hideEvent(QHideEvent *event) override
    {
        PlainContainer::hideEvent(event);
        publish(PageEvent::PanelActive, {{"isActive", false}});
    }
};

/// A web app in a window that leaves the host window usable.
class ModelessContainer : public PlainContainer
{
public:
    explicit ModelessContainer(QWidget *parent)
        : PlainContainer(parent, std::nullopt, {800, 600})
    {
    }
};

// The document pane and the main window pane differ in kind only and share one class.
const PlainContainerFactory<PaneContainer> documentPaneFactory(AppFrameWork::DocTaskpanel);
const PlainContainerFactory<PaneContainer> mainWindowPaneFactory(AppFrameWork::MainwindTaskpanel);
const PlainContainerFactory<ModelessContainer> modelessFactory(AppFrameWork::WebModelLessWindow);

} // namespace

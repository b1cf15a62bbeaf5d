#include "tuzlite/appframework/containerfactory.h"
#include "window/frame/kappmainwindow.h"

using namespace AppFrameWork;

namespace {

/// Gives the host's container factory the framework's window, of which the host process has one at a time.
class KAppMainWindowFactory : public VIruVididOvuzContainerFacotryItem<KAppMainWindow>
{
public:
    using VIruVididOvuzContainerFacotryItem::VIruVididOvuzContainerFacotryItem;

    IKAppContainer *create(QWidget *parent, IKAppRuntimeEnv *) override
    {
        return KAppMainWindow::s_intance_count == 0 ? acquireAppMainWindow(parent, true) : nullptr;
    }
};

// Registered for as long as the module is loaded.
KAppMainWindowFactory jqzWebWindowFactory(JqzWebWindow);
KAppMainWindowFactory nativeMixWebWindowFactory(NativeMixWebWindow);
KAppMainWindowFactory nativeWindowFactory(NativeWindow);
KAppMainWindowFactory webWindowFactory(WebWindow);

} // namespace

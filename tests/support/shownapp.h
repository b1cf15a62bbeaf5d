#pragma once

#include "infrastructure/runtime/kappruntimeenv.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "window/frame/kappmainwindow.h"
#include "window/titlebar/kapptitlebar.h"

/// A running app whose window takes real input once ready() is true.
class ShownApp : public RunningApp
{
public:
    using RunningApp::RunningApp;

    bool ready() const
    {
        return window() && QTest::qWaitForWindowExposed(window(), Patience)
               && QTest::qWaitForWindowActive(window(), Patience) && Mouse::waitUntilPlaced(window());
    }

    KAppMainWindow *container() const { return qobject_cast<KAppMainWindow *>(window()); }
    KAppTitlebar *bar() const { return find<KAppTitlebar>(); }
    QString nativeId() const { return QString::number(window()->winId()); }

    /// Whether the window manager, not merely Qt, has minimised the window.
    bool isIconic() const { return runTool("xprop", {"-id", nativeId(), "WM_STATE"}).contains("Iconic"); }
};

#pragma once

#include "window/frame/kappmainwnd.h"

/// The framework's own container, for the native, web, Jqz web and mixed container types.
/// Its property "isIndependent" tells whether it lives in a process of its own.
class QUORVANE_EXPORT KAppMainWindow : public KAppMainWnd
{
    Q_OBJECT

public:
    KAppMainWindow(QWidget *parent, bool modal);
    ~KAppMainWindow() override;

    /// The windows alive, not counting the independent process's own. The factory makes none while this is not 0.
    static int s_intance_count;

private:
    friend QUORVANE_AUTOTEST_EXPORT KAppMainWindow *acquireAppMainWindow(QWidget *parent, bool modal);

    bool m_counted = true;
};

/// In the host process a new window. In an independent process its one window, which is built on first use (or
/// again, should it have been destroyed) and is never modal.
QUORVANE_AUTOTEST_EXPORT KAppMainWindow *acquireAppMainWindow(QWidget *parent, bool modal);

/*
 * Keeps a count of container windows and decides which one a caller gets. The constructor and
 * destructor move the count; acquireAppMainWindow() either builds a window or hands back the
 * shared one.
 */
#include "window/frame/kappmainwindow.h"

#include "infrastructure/runtime/kframeworkenv.h"

int KAppMainWindow::s_intance_count = 0;

KAppMainWindow::KAppMainWindow(QWidget *parent, bool modal)
    : KAppMainWnd(parent)
{
    ++s_intance_count;
    setProperty("isIndependent", KFrameworkEnv::instance().isIndependent());
    setModal(modal);
}

KAppMainWindow::~KAppMainWindow()
{
    if (m_counted)
        --s_intance_count;
}

KAppMainWindow *acquireAppMainWindow(QWidget *parent, bool modal)
{
    if (!KFrameworkEnv::instance().isIndependent())
        return new KAppMainWindow(parent, modal);

    static QPointer<KAppMainWindow> processWindow;
    if (!processWindow) {
        processWindow = new KAppMainWindow(parent, false);
        processWindow->m_counted = false;
        // The constructor has already counted this window, so the count is taken back here. The
        // cleared flag stops the destructor from lowering it a second time, to -1.
        --KAppMainWindow::s_intance_count;
    }
    return processWindow;
}

// Part of KAppMainWnd: the close policy. Every road ends in closeEvent(), which asks the app once and reports once.

#include "window/frame/kappmainwnd.h"

#include "infrastructure/util/logline.h"
#include "vorn/config/settings.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

bool ignoreNativeClose()
{
    static const bool ignore = vorn::KPluginsSettings("quorvane").value("ignoreNativeClose", false).toBool();
    return ignore;
}

} // namespace

void KAppMainWnd::onClose()
{
    m_closeClicks.click();
    KAppsWindow::onClose();
}

void KAppMainWnd::onTimerTimeout()
{
    if (!m_closeClicks.forcesClose())
        return;
    m_forcedByClicks = true;
    forceClose();
}

void KAppMainWnd::onAppNotifyClose(const QVariantMap &)
{
    forceClose();
}

void KAppMainWnd::forceClose()
{
    m_forceClose = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void KAppMainWnd::keyPressEvent(QKeyEvent *event)
{
    // Left to QDialog, Escape would end the window without a close event.
    if (!event->matches(QKeySequence::Cancel) || !m_env)
        KAppsWindow::keyPressEvent(event);
    else if (!close())
        event->ignore();
}

void KAppMainWnd::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        logInfo("KAppMainWnd::nativeEvent", "App window received native close event.", {{"appId", appId()}});
        if (ignoreNativeClose()) {
            logInfo("KAppMainWnd::nativeEvent", "Native close event is ignored due to settings.", {{"appId", appId()}});
            event->ignore();
            return;
        }
    }
    logInfo("KAppMainWnd::closeEvent", "App window received close event.",
            {{"appId", appId()}, {"forceClose", m_forceClose}});

    // The app may run an event loop to answer, in which the window can be deleted or told to close after all.
    const QPointer<KAppMainWnd> alive(this);
    const bool allowed = m_forceClose || !m_env || m_env->queryClose({});
    if (!alive)
        return;

    if (allowed || m_forceClose) {
        reportTitlebarClose();
        KAppsWindow::closeEvent(event);
        return;
    }
    if (isMinimized())
        showInFront(isMaximized() ? ShowMaximized : ShowNormal);
    event->ignore();
}

void KAppMainWnd::reportTitlebarClose()
{
    if (!m_env)
        return;
    report("vas_vortal_titlebarclose", {{"count", QString::number(m_closeClicks.count())},
                                        {"pagetype", QString::number(m_env->queryProperty("pageType").toInt())},
                                        {"forceclosebyclickcount", m_forcedByClicks ? "true" : "false"}});
}

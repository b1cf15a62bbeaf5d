#pragma once

#include "tuzlite/apps/kclientsvrproxy.h"

#include <QWidget>

class PageTabs;

/// The host's main window: a tab area and, while an app needs it, a side pane. It owns the pages in both.
///
/// An app's modeless window over it counts as a page too. Closing it asks every page first, and completes when the
/// last has gone. Without a home page it also closes by itself then, unless a page is still expected.
class HostWindow : public QWidget
{
    Q_OBJECT

public:
    HostWindow();
    ~HostWindow() override;

    /// The first tab, which cannot be closed. It may come after the pages of apps.
    void setHomePage(QWidget *page);
    bool hasHomePage() const { return m_home; }
    /// Keeps the window while a launch may still dock a page, until a pageSettled() for each call.
    void expectPage();
    void pageSettled();
    /// Adds \a page unless it is there, and makes it the current one of its area.
    void dock(QWidget *page, KClientSvrProxy::DockArea area);
    /// Makes the app's page the current one; false when the app has none here.
    bool activateApp(const QString &appId);

    void bringToFront();
    void showError(const QString &text);

signals:
    void skinSwitchRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QList<QWidget *> closablePages() const;
    QSize preferredSize() const;
    void updateAreas();
    void onPageRemoved();

    PageTabs *const m_tabs;
    PageTabs *const m_pane;
    QWidget *m_home = nullptr;
    bool m_closing = false;
    int m_expectedPages = 0;
};

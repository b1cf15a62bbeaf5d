#pragma once

#include "window/web/kbrowserdelegatebase.h"

#include <QVariantMap>

/// The delegate of new-UI web apps. Their container brings its own browser, so this one only answers the requests to
/// close the app, to pin it to quick access and to make a desktop shortcut.
class QUORVANE_AUTOTEST_EXPORT KBrowserDelegateImpl : public KBrowserDelegateBase
{
    Q_OBJECT

public:
    explicit KBrowserDelegateImpl(KAppRuntimeEnv *env);

    void createBrowser(QWidget *containerWidget, QWidget **browser, int kind) override;

private slots:
    void onQueryCloseEvent(const QVariantMap &args);
    void onNotifyCloseResult(bool allowed);
    void onCreateQuickAccessEvent(const QVariantMap &args);
    void onCreateShortcutEvent(const QVariantMap &args);

private:
    void answerQueryClose(bool allowed);
};

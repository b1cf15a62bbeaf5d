#pragma once

#include "support/runningapp.h"

class KCefViewWidget;
class KWebPage;

/// The value of a script's last expression as JSON text, "undefined", or "throws: " and the message. The objects of
/// AppFrameWork are in scope by their bare names.
QString evaluate(KCefViewWidget *view, const QString &script);
bool waitForWebPage(KCefViewWidget *view);

/// A running "newweb" app. Its page has a callback `keep`, which appends its arguments to the array `kept`.
class ScriptApp : public RunningApp
{
public:
    static TestPackage package(const QString &id, const QByteArray &body = {});

    /// Waits for the page, unless its package is one that does not load.
    explicit ScriptApp(const TestPackage &package, const QVariantMap &params = {}, bool wait = true);

    KCefViewWidget *view() const;
    KWebPage *page() const;

    QString operator()(const QString &script) const { return evaluate(view(), script); }
    /// Runs \a script without waiting for it to end.
    void start(const QString &script) const;
    /// Reloads the page, and waits for the new document.
    bool reload() const;
};

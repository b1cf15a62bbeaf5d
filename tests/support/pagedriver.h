#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class KWebPage;
class QWidget;
class RunningApp;

/// Drives the real page inside a widget, be it a KxWebViewContainer's or a KCefViewWidget's. Everything waits, with
/// events flowing, and gives an empty result when the page does not answer in time.
///
///     RunningApp app(TestPackage("notes").web());
///     PageDriver page(app);
///     QVERIFY(page.init());
///     QCOMPARE(page.call("builtin.application.info")["result"], true);
class PageDriver
{
public:
    /// The newest page below \a root is looked up at each use, so it need not exist yet.
    explicit PageDriver(QWidget *root);
    explicit PageDriver(const RunningApp &app);

    KWebPage *page() const;
    /// The engine's own object behind page(), whose loadFinished(bool) comes before the page's decision; null while
    /// there is no page.
    QObject *engine() const;

    /// The value of the script's last expression.
    QVariant evaluate(const QString &script) const;
    /// Waits until the expression is true.
    bool waitFor(const QString &condition) const;
    /// Waits until a document other than "about:blank" has loaded and is on show.
    bool waitUntilLoaded() const;
    /// Whether the document has the keyboard focus, as its renderer sees it, and, when \a element (a CSS selector) is
    /// given, whether that is its active element. Keyboard::press() waits for it.
    bool hasFocus(const QString &element = {}) const;

    /// Ends the page's renderer process as a crash would.
    bool killRenderer() const;

    // --- Through `velto`, under a plain root as under that of an open app

    /// Waits for the document and calls "init", which a plain root needs before any namespace.
    bool init() const;
    /// Calls a method and waits for its reply.
    QJsonObject call(const QString &method, const QJsonObject &params = {}) const;

    /// Sends a call and returns the name of its callback, for replies() and waitForReply().
    QString send(const QString &method, const QJsonObject &params = {}, bool base64 = false) const;
    /// The first reply to a callback; one in Base64 is decoded.
    QJsonObject waitForReply(const QString &callback) const;

    /// Defines a callback that records the texts that it gets.
    void record(const QString &callback) const;
    /// What a recording callback has been given so far.
    QStringList replies(const QString &callback) const;

    /// Listens for a page event, whose payloads are then replies(eventName).
    bool listen(const QString &eventName) const;

private:
    QPointer<QWidget> m_root;
};

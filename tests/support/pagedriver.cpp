/*
 * Drives a web page inside a widget tree by running scripts in it. The page is looked up again at
 * each use, and evaluate() turns the engine's asynchronous answer into a result for the caller. An
 * API call has two halves: send() sets up a recorder under a fresh callback name and makes the
 * call, and waitForReply() polls that recorder. The records live in the document's window, so a
 * navigation loses them.
 */
#include "support/pagedriver.h"

#include "support/runningapp.h"
#include "support/waituntil.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"
#include "tuzlite/web/kwebpage.h"

#include <QJsonDocument>

#include <csignal>
#include <memory>
#include <optional>

namespace {

// Replies may come through window[name] or through veltoEventHandler.callback; both end in the
// same list, and names not recorded go on to the page's own handler. The flag keeps the handler
// from being wrapped twice. The outer braces keep the constants local, so the script can run again
// in the same document. Recording a name again empties its list.
constexpr char RecordScript[] = R"({
    const name = %1;
    window.recorded = window.recorded || new Map();
    if (!window.recordsOpenAppReplies) {
        window.recordsOpenAppReplies = true;
        const own = window.veltoEventHandler;
        window.veltoEventHandler = {
            callback: (to, text) => recorded.has(to) ? window[to](text) : own && own.callback(to, text),
        };
    }
    recorded.set(name, []);
    window[name] = text => recorded.get(name).push(text);
})";

QString literal(const QString &text)
{
    return KxWebViewJsApiRunner::stringLiteral(text);
}

} // namespace

PageDriver::PageDriver(QWidget *root)
    : m_root(root)
{
}

PageDriver::PageDriver(const RunningApp &app)
    : PageDriver(app.window())
{
}

KWebPage *PageDriver::page() const
{
    // A root that is itself a page wins; otherwise the highest browserId does, so of pages 3 and 7
    // it is 7.
    KWebPage *newest = qobject_cast<KWebPage *>(m_root);
    if (newest || !m_root)
        return newest;
    for (KWebPage *page : m_root->findChildren<KWebPage *>()) {
        if (!newest || page->browserId() > newest->browserId())
            newest = page;
    }
    return newest;
}

QObject *PageDriver::engine() const
{
    const QList<QObject *> children = page() ? page()->findChildren<QObject *>() : QList<QObject *>();
    const auto found = std::find_if(children.begin(), children.end(),
                                    [](const QObject *child) { return child->inherits("QWebEnginePage"); });
    return found == children.end() ? nullptr : *found;
}

QVariant PageDriver::evaluate(const QString &script) const
{
    const QPointer target = page();
    if (!target)
        return {};

    // A script that meets a navigation or a dying renderer is never answered.
    const auto value = std::make_shared<std::optional<QVariant>>();
    // The connections below end with this object when the function returns. The value is shared
    // because the answer may still come after the wait has timed out.
    const QObject scope;
    // Keeps a result that has already come, and otherwise ends the wait with an invalid one.
    const auto giveUp = [value] { *value = value->value_or(QVariant()); };
    QObject::connect(target, &KWebPage::documentCreated, &scope, giveUp);
    QObject::connect(target, &KWebPage::rendererTerminated, &scope, giveUp);
    target->evaluate(script, [value](const QVariant &result) { *value = result; });
    std::ignore = waitUntil([&] { return value->has_value() || !target; });
    return value->value_or(QVariant());
}

bool PageDriver::waitFor(const QString &condition) const
{
    // The condition must be an expression. One that throws, perhaps because the page is not ready
    // for it, counts as false and is tried again.
    const QString script = "try { Boolean(" + condition + ") } catch { false }";
    const auto holds = [&] { return page() && page()->rendererPid() != 0 && evaluate(script).toBool(); };
    // A root that has gone ends the wait early, and the result is false.
    return waitUntil([&] { return !m_root || holds(); }) && m_root;
}

bool PageDriver::waitUntilLoaded() const
{
    const auto onShow = [this] { return page() && page()->isVisibleTo(m_root); };
    // Blank and error pages reach "complete" as well, so their addresses are ruled out.
    return waitUntil(onShow)
           && waitFor("!/^(about|chrome-error):/.test(location.href) && document.readyState === 'complete'");
}

bool PageDriver::hasFocus(const QString &element) const
{
    QString focused = "document.hasFocus()";
    if (!element.isEmpty())
        focused += QString(" && document.activeElement.matches(%1)").arg(literal(element));
    return evaluate("try { " + focused + " } catch { false }").toBool();
}

bool PageDriver::killRenderer() const
{
    const qint64 pid = page() ? page()->rendererPid() : 0;
    // A pid of 0 would make kill() signal this process's own group.
    return pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0;
}

bool PageDriver::init() const
{
    return waitUntilLoaded() && call("init").value("result").toBool();
}

QJsonObject PageDriver::call(const QString &method, const QJsonObject &params) const
{
    return waitForReply(send(method, params));
}

QString PageDriver::send(const QString &method, const QJsonObject &params, bool base64) const
{
    // The count is shared by all drivers in the process, so a late reply to "reply1" cannot land
    // in the list of "reply2".
    static int calls = 0;
    const QString callback = QString("reply%1").arg(++calls);
    const QJsonDocument text(QJsonObject{{"method", method}, {"params", params}, {"callback", callback}});
    // Not waited for: the method may well open a dialog, which the caller is about to answer.
    if (KWebPage *target = page()) {
        // Recorder and call go in one script, so that the list exists before a reply can come. The
        // base64 flag changes the function called, not the text passed.
        target->evaluate(QString(RecordScript).arg(literal(callback))
                         + QString("velto.fromJSAsynCall%1(%2)").arg(base64 ? "Base64" : "", literal(text.toJson())));
    }
    return callback;
}

QJsonObject PageDriver::waitForReply(const QString &callback) const
{
    // An empty list has length 0, which is false, so this waits for the first reply.
    if (!waitFor(QString("recorded.get(%1).length").arg(literal(callback))))
        return {};
    const QByteArray text = replies(callback).value(0).toUtf8();
    // A reply is JSON or the base64 of it; "{" is not in the base64 alphabet, so the first
    // character tells them apart.
    return QJsonDocument::fromJson(text.startsWith('{') ? text : QByteArray::fromBase64(text)).object();
}

void PageDriver::record(const QString &callback) const
{
    evaluate(QString(RecordScript).arg(literal(callback)));
}

QStringList PageDriver::replies(const QString &callback) const
{
    // As JSON, because the engine cuts a text at its first null character.
    const QVariant texts = evaluate(QString("JSON.stringify(window.recorded?.get(%1))").arg(literal(callback)));
    // A name without a record gives no JSON, and so an empty list.
    return QJsonDocument::fromJson(texts.toString().toUtf8()).toVariant().toStringList();
}

bool PageDriver::listen(const QString &eventName) const
{
    // The recorder comes first, so an event sent right after the registration finds its callback.
    // The texts are then read with replies(eventName).
    record(eventName);
    return call("builtin.event.addEventListener", {{"eventName", eventName}, {"callbackName", eventName}})
        .value("result")
        .toBool();
}

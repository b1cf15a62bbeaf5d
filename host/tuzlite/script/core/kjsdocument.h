#pragma once

#include "tuzlite/script/core/jsapiobject.h"
#include "tuzlite/script/ijsfunction.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

/// The native side of one document's script: the objects that it holds, the functions that it has handed over and the
/// calls of them that are due. bridge.js is the other side, and describes the messages.
class KJSDocument : public std::enable_shared_from_this<KJSDocument>
{
public:
    /// \a wake asks the page to poll.
    KJSDocument(int browserId, std::function<void()> wake);

    const JSContextEnv &context() const { return m_context; }
    int objectCount() const { return m_objects.size(); }
    /// Lives until the document closes; null from then on.
    QObject *lifetime() const { return m_lifetime.get(); }

    /// The reply to \a request, as JSON text. May run an event loop, in which the document may be closed.
    QString handle(const QJsonObject &request);
    /// The same for the JSON text of a request.
    QString handle(const QString &request);
    /// Releases everything; from now on its functions do nothing.
    void close();

    /// What a request asks for, with its arguments decoded.
    struct Call;

private:
    class Function;

    QString answer(Call &call);
    void execute(Call &call, KJSVariant &result, KJSVariant &error);
    QJsonObject takeQueued();
    HRESULT callFunction(int id, const KJSVariantList &arguments, IJSFunction::Timing timing);
    void forgetFunction(int id);
    void wake();

    KJSVariant decode(const QJsonValue &value, int depth = 0);
    KJSVariant decodeFunction(int id);
    QJsonValue encode(const VARIANT &value, int depth = 0);
    QJsonValue encodeInterface(IUnknown *unknown, int depth);
    /// Appends the JSON text of encode(\a value).
    void write(QString &text, const VARIANT &value, int depth = 0);

    const JSContextEnv m_context;
    const std::function<void()> m_wake;
    std::unique_ptr<QObject> m_lifetime = std::make_unique<QObject>();
    bool m_closed = false;
    bool m_inCall = false;
    bool m_wakeSent = false;

    QHash<qint64, std::shared_ptr<JSApiObject>> m_objects;
    QHash<int, IJSFunction *> m_functions; ///< weak: each takes itself out
    QJsonArray m_callsWithReply;
    QJsonArray m_queuedCalls;
    QSet<int> m_forgottenFunctions;
};

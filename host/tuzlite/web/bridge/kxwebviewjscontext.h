#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QJsonObject>
#include <QVariantMap>

#include <json/value.h>

/// One call of a page, `{"method": …, "params": {…}, "callback": …}`, and the reply being written for it.
/// A method that answers later turns setDefaultPublishResult() off, keeps a copy and publishes that.
class TUZLITE_EXPORT KxWebViewJSContext
{
public:
    /// Names of properties. Only native code sets properties; the text of a call never does.
    static constexpr char ResultBase64[] = "isResultBase64";
    static constexpr char FromMiniProgramClient[] = "__call_from_miniprogram_client__";
    static constexpr char FromOpenSdkApi[] = "__call_from_opensdk_api__";

    /// False when \a json is not a JSON object. Leaves the properties and the reply alone.
    bool parse(const QString &json);

    /// A top-level member of the call, such as "method" or "params".
    QVariant getValue(const QString &name, const QVariant &defaultValue = {}) const;
    QString method() const;
    QString callback() const;

    QVariant property(const QString &name) const;
    void setProperty(const QString &name, const QVariant &value);
    bool isResultBase64() const;

    /// The reply, a JSON object.
    Json::Value &result() { return m_result; }
    const Json::Value &result() const { return m_result; }
    /// The reply as compact JSON text.
    QString resultText() const;
    /// Replies "result" false with \a message as "error_msg".
    void setError(const QString &message);

    /// Whether the bridge publishes the reply when the method returns. On by default.
    bool isDefaultPublishResult() const { return m_defaultPublish; }
    void setDefaultPublishResult(bool publish) { m_defaultPublish = publish; }

    /// The document of the page that the call came from (see KxWebViewJsApiRunner::documentId()), set by the bridge
    /// as the call comes in; 0 when there was none. Its reply goes to that document or nowhere.
    qint64 documentId() const { return m_documentId; }
    void setDocumentId(qint64 documentId) { m_documentId = documentId; }

private:
    QJsonObject m_call;
    QVariantMap m_properties;
    Json::Value m_result{Json::objectValue};
    bool m_defaultPublish = true;
    qint64 m_documentId = 0;
};

Q_DECLARE_METATYPE(KxWebViewJSContext)

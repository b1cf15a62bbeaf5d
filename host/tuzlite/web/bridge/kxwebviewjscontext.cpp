#include "tuzlite/web/bridge/kxwebviewjscontext.h"

#include <QJsonDocument>

#include <json/writer.h>
#include <memory>
#include <sstream>

bool KxWebViewJSContext::parse(const QString &json)
{
    // Kept as it was parsed: a call reads a few of its members, and only those become variants.
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    m_call = document.object();
    return document.isObject();
}

QVariant KxWebViewJSContext::getValue(const QString &name, const QVariant &defaultValue) const
{
    const auto member = m_call.constFind(name);
    return member == m_call.constEnd() ? defaultValue : member->toVariant();
}

QString KxWebViewJSContext::method() const
{
    return getValue(QStringLiteral("method")).toString();
}

QString KxWebViewJSContext::callback() const
{
    return getValue(QStringLiteral("callback")).toString();
}

QVariant KxWebViewJSContext::property(const QString &name) const
{
    return m_properties.value(name);
}

void KxWebViewJSContext::setProperty(const QString &name, const QVariant &value)
{
    m_properties.insert(name, value);
}

bool KxWebViewJSContext::isResultBase64() const
{
    return property(ResultBase64).toBool();
}

QString KxWebViewJSContext::resultText() const
{
    // One writer for every reply: Json::writeString would build a new one for each.
    thread_local const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
    }();
    // And one stream, whose construction costs as much as a short reply's writing. It keeps no large buffer.
    constexpr size_t KeptBuffer = 64 * 1024;
    thread_local std::ostringstream text;
    text.str({});
    text.clear();
    writer->write(m_result, &text);
    const std::string written = text.str();
    if (written.size() > KeptBuffer)
        std::ostringstream().swap(text);
    return QString::fromUtf8(written.data(), int(written.size()));
}

void KxWebViewJSContext::setError(const QString &message)
{
    m_result["result"] = false;
    m_result["error_msg"] = message.toStdString();
}

#include "tuzlite/web/bridge/kxwebviewjscontext.h"

#include "tuzlite/util/jsonhelper.h"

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

namespace {

// A member as a variant's text, without the variant where it is a string already, as it is in nearly every call.
QString memberText(const QJsonObject &call, QLatin1String name)
{
    const QJsonValue member = call.value(name);
    return member.isString() ? member.toString() : member.toVariant().toString();
}

} // namespace

QString KxWebViewJSContext::method() const
{
    return memberText(m_call, QLatin1String("method"));
}

QString KxWebViewJSContext::callback() const
{
    return memberText(m_call, QLatin1String("callback"));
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
    static const QString key(ResultBase64);
    return property(key).toBool();
}

namespace {

void appendQuoted(const char *begin, const char *end, std::string &out)
{
    constexpr char Hex[] = "0123456789abcdef";
    const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\'; };
    out += '"';
    // Appended a run at a time: most texts have nothing to escape.
    for (const char *c = begin; c != end;) {
        const char *run = c;
        while (c != end && plain(*c))
            ++c;
        out.append(run, size_t(c - run));
        if (c == end)
            break;
        if (const char escape = JsonHelper::shortEscape(static_cast<unsigned char>(*c))) {
            out += '\\';
            out += escape;
        } else {
            const auto unit = static_cast<unsigned char>(*c);
            const char longEscape[] = {'\\', 'u', '0', '0', Hex[unit >> 4], Hex[unit & 0xf]};
            out.append(longEscape, sizeof longEscape);
        }
        ++c;
    }
    out += '"';
}

// A reply as the stream writer below would write it, without its per-value dispatch and stream: compact, UTF-8 as
// it stands, keys in the object's order. False for a value holding a real number, whose digits are left to the
// library.
bool writeCompact(const Json::Value &value, std::string &out)
{
    switch (value.type()) {
    case Json::nullValue:
        out += "null";
        return true;
    case Json::booleanValue:
        out += value.asBool() ? "true" : "false";
        return true;
    case Json::intValue:
        out += std::to_string(value.asLargestInt());
        return true;
    case Json::uintValue:
        out += std::to_string(value.asLargestUInt());
        return true;
    case Json::stringValue: {
        const char *begin = nullptr;
        const char *end = nullptr;
        // The library writes nothing at all for a string without text.
        if (!value.getString(&begin, &end))
            return false;
        appendQuoted(begin, end, out);
        return true;
    }
    case Json::arrayValue: {
        out += '[';
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (i > 0)
                out += ',';
            if (!writeCompact(value[i], out))
                return false;
        }
        out += ']';
        return true;
    }
    case Json::objectValue: {
        out += '{';
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin())
                out += ',';
            const char *end = nullptr;
            const char *name = member.memberName(&end);
            appendQuoted(name, end, out);
            out += ':';
            if (!writeCompact(*member, out))
                return false;
        }
        out += '}';
        return true;
    }
    case Json::realValue:
        break;
    }
    return false;
}

} // namespace

QString KxWebViewJSContext::resultText() const
{
    thread_local std::string text;
    text.clear();
    if (!writeCompact(m_result, text)) {
        // One writer for every reply: Json::writeString would build a new one for each.
        thread_local const std::unique_ptr<Json::StreamWriter> writer = [] {
            Json::StreamWriterBuilder builder;
            builder["indentation"] = "";
            builder["emitUTF8"] = true;
            return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
        }();
        std::ostringstream stream;
        writer->write(m_result, &stream);
        text = stream.str();
    }
    const QString reply = QString::fromUtf8(text.data(), int(text.size()));
    // It keeps no large buffer.
    constexpr size_t KeptBuffer = 64 * 1024;
    if (text.capacity() > KeptBuffer)
        std::string().swap(text);
    return reply;
}

void KxWebViewJSContext::setError(const QString &message)
{
    m_result["result"] = false;
    m_result["error_msg"] = message.toStdString();
}

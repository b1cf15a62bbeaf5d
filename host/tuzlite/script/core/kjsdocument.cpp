#include "tuzlite/script/core/kjsdocument.h"

#include "tuzlite/script/core/kjscore.h"
#include "tuzlite/script/kjsonvalue.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/util/jsonhelper.h"

#include <QJsonDocument>
#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>
#include <map>
#include <type_traits>

namespace {

// The page refuses deeper values itself. This is for messages that it did not make, and for cycles in native values.
constexpr int MaxDepth = 100;

/// Documents and objects are numbered through the process, so that a stale number never names a newer one.
qint64 nextSerial()
{
    static qint64 last = 0;
    return ++last;
}

QJsonObject undefinedValue()
{
    return {};
}

QJsonValue encodeNumber(double number)
{
    if (std::isfinite(number))
        return number;
    return QJsonObject{{"number", std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity"}};
}

double decodeSpecialNumber(const QString &name)
{
    return name == "Infinity" ? qInf() : name == "-Infinity" ? -qInf() : qQNaN();
}

} // namespace

class KJSDocument::Function final : public KJCUnknownWarp<IJSFunction>
{
public:
    Function(std::weak_ptr<KJSDocument> document, int id)
        : m_document(std::move(document))
        , m_id(id)
    {
    }

    ~Function() override
    {
        if (const auto document = m_document.lock())
            document->forgetFunction(m_id);
    }

    HRESULT call(const KJSVariantList &arguments, Timing timing) override
    {
        const auto document = m_document.lock();
        return document ? document->callFunction(m_id, arguments, timing) : E_FAIL;
    }

private:
    const std::weak_ptr<KJSDocument> m_document;
    const int m_id;
};

KJSDocument::KJSDocument(int browserId, std::function<void()> wake)
    : m_context{browserId, nextSerial()}
    , m_wake(std::move(wake))
{
}

QString KJSDocument::handle(const QJsonObject &request)
{
    const QString operation = request[QLatin1String("op")].toString();
    if (operation == QLatin1String("poll"))
        return JsonHelper::convertQJsonToString(takeQueued());
    if (operation == QLatin1String("release")) {
        for (const QJsonValue &handle : request["handles"].toArray())
            m_objects.remove(handle.toVariant().toLongLong());
        return QStringLiteral("{}");
    }

    KJSVariant result;
    KJSVariant error;
    {
        const QScopedValueRollback inCall(m_inCall, true);
        execute(operation, request, result, error);
    }
    // Written here rather than through a QJsonObject: this is the road of every synchronous call, and most replies are
    // a plain value. The keys come in the order that a QJsonObject would give them.
    if (m_closed)
        return QStringLiteral("{}");
    constexpr int ShortReply = 128;
    QString reply;
    reply.reserve(ShortReply);
    reply += QLatin1Char('{');
    const auto key = [&reply](QLatin1String name) {
        if (reply.size() > 1)
            reply += QLatin1Char(',');
        reply += QLatin1Char('"');
        reply += name;
        reply += QLatin1String("\":");
    };
    if (!m_callsWithReply.isEmpty()) {
        key(QLatin1String("calls"));
        reply += QString::fromUtf8(QJsonDocument(std::exchange(m_callsWithReply, {})).toJson(QJsonDocument::Compact));
    }
    if (error.vt != VT_EMPTY) {
        key(QLatin1String("error"));
        reply += JsonHelper::quote(error.toString());
    } else if (result.vt != VT_EMPTY) {
        key(QLatin1String("value"));
        write(reply, result);
    }
    reply += QLatin1Char('}');
    return reply;
}

void KJSDocument::close()
{
    m_closed = true;
    KJSCore::instance().removeListenersOf(m_context);
    m_objects.clear();
}

void KJSDocument::execute(const QString &operation, const QJsonObject &request, KJSVariant &result, KJSVariant &error)
{
    // Keys in Latin-1, which the object looks up without making a text of each.
    const QString name = request[QLatin1String("name")].toString();
    if (operation == QLatin1String("create")) {
        KVeltoExtentionAPIMgr::getInstance()->createExtension(name, result);
        return;
    }

    KJSVariantList arguments;
    for (const QJsonValue &argument : request[QLatin1String("args")].toArray())
        arguments.push_back(decode(argument));
    // A copy, so that the object outlives a close during the call.
    const std::shared_ptr<JSApiObject> object =
        m_objects.value(request[QLatin1String("handle")].toVariant().toLongLong());
    if (!object)
        error = KJSVariant::constructFromString(u"the object has been released");
    else if (operation == QLatin1String("get"))
        object->get(name, result, error);
    else if (operation == QLatin1String("set"))
        object->set(name, arguments.empty() ? KJSVariant() : arguments.front(), error);
    else if (operation == QLatin1String("call"))
        object->call(name, std::move(arguments), result, error);
}

QJsonObject KJSDocument::takeQueued()
{
    m_wakeSent = false;
    QJsonArray forgotten;
    for (const int id : std::exchange(m_forgottenFunctions, {}))
        forgotten.append(id);
    return {{"calls", std::exchange(m_queuedCalls, {})}, {"forget", forgotten}};
}

HRESULT KJSDocument::callFunction(int id, const KJSVariantList &arguments, IJSFunction::Timing timing)
{
    if (m_closed)
        return E_FAIL;
    QJsonArray encoded;
    for (const KJSVariant &argument : arguments)
        encoded.append(encode(argument));
    const QJsonObject call{{"function", id}, {"args", encoded}};
    if (m_inCall && timing == IJSFunction::Timing::Soonest) {
        m_callsWithReply.append(call);
    } else {
        m_queuedCalls.append(call);
        wake();
    }
    return S_OK;
}

void KJSDocument::forgetFunction(int id)
{
    m_functions.remove(id);
    m_forgottenFunctions.insert(id);
    wake();
}

void KJSDocument::wake()
{
    if (!m_closed && !std::exchange(m_wakeSent, true))
        m_wake();
}

KJSVariant KJSDocument::decode(const QJsonValue &value, int depth)
{
    if (depth > MaxDepth)
        return {};
    switch (value.type()) {
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::Null:
        return KJSVariant::null();
    case QJsonValue::Bool:
        return KJSVariant(value.toBool());
    case QJsonValue::Double:
        return value.toInt() == value.toDouble() ? KJSVariant(value.toInt()) : KJSVariant(value.toDouble());
    case QJsonValue::String: {
        const QString text = value.toString();
        return KJSVariant::constructFromString(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    }
    case QJsonValue::Array: {
        KJSVariantList items;
        for (const QJsonValue &item : value.toArray())
            items.push_back(decode(item, depth + 1));
        return KJSVariant::fromArray(std::move(items), VT_ARRAY | VT_VARIANT);
    }
    case QJsonValue::Object:
        break;
    }

    if (value["object"].isObject()) {
        const QJsonObject fields = value["object"].toObject();
        const auto json = KJSONValue::create();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            json->SetValue(field.key(), decode(field.value(), depth + 1));
        return KJSVariant(json.get());
    }
    if (value["function"].isDouble())
        return decodeFunction(value["function"].toInt());
    if (value["number"].isString())
        return KJSVariant(decodeSpecialNumber(value["number"].toString()));
    const auto object = m_objects.value(value["handle"].toVariant().toLongLong());
    return object ? KJSVariant(object->native()) : KJSVariant();
}

KJSVariant KJSDocument::decodeFunction(int id)
{
    if (IJSFunction *known = m_functions.value(id))
        return KJSVariant(known);
    // The page has handed it over again before it learnt that it could forget it.
    m_forgottenFunctions.remove(id);
    const auto function = ComPtr<IJSFunction>::adopt(new Function(weak_from_this(), id));
    m_functions.insert(id, function.get());
    return KJSVariant(function.get());
}

QJsonValue KJSDocument::encode(const VARIANT &variant, int depth)
{
    const VARIANT &value = VariantDeref(variant);
    if (depth > MaxDepth)
        return undefinedValue();
    const auto scalar = readScalar(value, [](auto plain) {
        if constexpr (std::is_same_v<decltype(plain), double>)
            return encodeNumber(plain);
        else
            return QJsonValue(plain);
    });
    if (scalar)
        return *scalar;
    switch (value.vt) {
    case VT_NULL:
        return QJsonValue::Null;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return encodeInterface(value.punkVal, depth);
    case VT_SAFEARRAY:
    case VT_ARRAY | VT_VARIANT: {
        QJsonArray items;
        for (size_t i = 0; value.parray && i < value.parray->elements.size(); ++i)
            items.append(encode(value.parray->elements[i], depth + 1));
        return items;
    }
    }
    return undefinedValue();
}

QJsonValue KJSDocument::encodeInterface(IUnknown *unknown, int depth)
{
    if (!unknown)
        return QJsonValue::Null;
    if (const auto json = ComPtr<IJSONValue>::query(unknown)) {
        const int count = json->GetCount();
        KJSVariantList keys(count), values(count);
        json->GetItems(count, keys.data(), values.data());
        QJsonObject fields;
        for (size_t i = 0; i < keys.size(); ++i)
            fields.insert(keys[i].toString(), encode(values[i], depth + 1));
        return QJsonObject{{"object", fields}};
    }
    if (const auto native = ComPtr<IJSExtentionObject>::query(unknown)) {
        const qint64 handle = nextSerial();
        const auto object = std::make_shared<JSApiObject>(native, m_context);
        m_objects.insert(handle, object);
        QJsonObject description = object->describe();
        description.insert("handle", handle);
        return description;
    }
    // A function of another document cannot be called from this one.
    const int id = m_functions.key(ComPtr<IJSFunction>::query(unknown).get());
    return id ? QJsonObject{{"function", id}} : undefinedValue();
}

void KJSDocument::write(QString &text, const VARIANT &variant, int depth)
{
    // The text of encode(): what that gives inside its own objects is written the same way, the rest through it.
    const VARIANT &value = VariantDeref(variant);
    const auto json = depth <= MaxDepth && (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && value.punkVal
                          ? ComPtr<IJSONValue>::query(value.punkVal)
                          : ComPtr<IJSONValue>();
    if (json) {
        text += QLatin1String("{\"object\":{");
        const int start = text.size();
        const auto member = [this, &text, start, depth](QStringView name, const VARIANT &item) {
            if (text.size() > start)
                text += QLatin1Char(',');
            JsonHelper::appendQuoted(text, name);
            text += QLatin1Char(':');
            write(text, item, depth + 1);
        };
        // Our own object is read in place: its members are sorted and unique already.
        if (const auto *own = dynamic_cast<const KJSONValue *>(json.get())) {
            for (const auto &[name, item] : own->members())
                member(name, item);
        } else {
            const int count = json->GetCount();
            KJSVariantList keys(count), values(count);
            json->GetItems(count, keys.data(), values.data());
            std::map<QString, size_t> fields; // sorted, and the last of a name wins
            for (size_t i = 0; i < keys.size(); ++i)
                fields[keys[i].toString()] = i;
            for (const auto &[name, index] : fields)
                member(name, values[index]);
        }
        text += QLatin1String("}}");
        return;
    }
    if (depth <= MaxDepth && value.vt == VT_BSTR) {
        JsonHelper::appendQuoted(
            text, QStringView(reinterpret_cast<const QChar *>(value.bstrVal), qsizetype(SysStringLen(value.bstrVal))));
        return;
    }
    const bool written =
        depth <= MaxDepth && readScalar(value, [&text](auto plain) {
                                 using Plain = decltype(plain);
                                 if constexpr (std::is_same_v<Plain, bool>)
                                     text += plain ? QLatin1String("true") : QLatin1String("false");
                                 else if constexpr (std::is_same_v<Plain, QString>)
                                     text += JsonHelper::quote(plain);
                                 else if constexpr (std::is_same_v<Plain, double>)
                                     text += std::isfinite(plain)
                                                 ? QString::number(plain, 'g', QLocale::FloatingPointShortest)
                                                 : JsonHelper::convertJsonValueToString(encodeNumber(plain));
                                 else
                                     text += QString::number(plain);
                                 return true;
                             }).value_or(false);
    if (!written)
        text += JsonHelper::convertJsonValueToString(encode(variant, depth));
}

/*
 * Answers the requests that a page sends as JSON texts. A request is read by PlainRequest or,
 * failing that, by the JSON parser, and is then carried out on the native object that its handle
 * names. decode turns the page's values into variants, and encode and write turn variants back,
 * with native objects travelling as handles and page functions as numbers. When native code calls
 * a page function, the call leaves with the current reply or waits in a queue, and the wake
 * callback signals that there is something to poll.
 */
#include "tuzlite/script/core/kjsdocument.h"

#include "tuzlite/script/core/kjscore.h"
#include "tuzlite/script/kjsonvalue.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/util/jsonhelper.h"

#include <QJsonDocument>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

namespace {

// The page refuses deeper values itself. This is for messages that it did not make, and for cycles in native values.
constexpr int MaxDepth = 100;

/// Documents and objects are numbered through the process, so that a stale number never names a newer one.
qint64 nextSerial()
{
    // The first serial is 1, so the 0 of a request without a handle never finds an object.
    static qint64 last = 0;
    return ++last;
}

// JSON has no undefined, so an empty object stands for it. decode finds none of its known keys
// there and gives an empty variant.
QJsonObject undefinedValue()
{
    return {};
}

QJsonValue encodeNumber(double number)
{
    // JSON cannot express NaN or the infinities, so they travel as an object, for example
    // {"number":"-Infinity"}, which decodeSpecialNumber reads back.
    if (std::isfinite(number))
        return number;
    return QJsonObject{{"number", std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity"}};
}

double decodeSpecialNumber(const QString &name)
{
    return name == "Infinity" ? qInf() : name == "-Infinity" ? -qInf() : qQNaN();
}

} // namespace

// One request, whichever way it was read. The handle stays 0 when the request has none.
struct KJSDocument::Call
{
    QString operation;
    QString name;
    qint64 handle = 0;
    KJSVariantList arguments;
};

namespace {

/// Reads a request straight from its text, in the plain form that the page sends for nearly every call: an object
/// with no keys but "op", "name", "handle" and "args", each at most once, whose arguments are texts, small integers,
/// booleans and nulls. Anything else is refused and left to the JSON parser, so that both read a text alike.
class PlainRequest
{
public:
    // Keeps pointers into the text instead of a copy, so the text must outlive the reader.
    explicit PlainRequest(const QString &text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size())
    {
    }

    // After a false, the call may be partly filled and must not be used.
    bool read(KJSDocument::Call &call);

private:
    // A handle stays exact as a double; an argument's integer within an int.
    static constexpr int HandleDigits = 15;
    // The largest such number, 999999999, is well below the int limit of 2147483647.
    static constexpr int ArgumentDigits = 9;

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == u' ' || *m_at == u'\n' || *m_at == u'\r' || *m_at == u'\t'))
            ++m_at;
    }
    // Moves past the character only on a match, so a failed take can be followed by a try for
    // another one. The space before it is skipped either way.
    bool take(char16_t expected)
    {
        skipSpace();
        if (m_at == m_end || *m_at != expected)
            return false;
        ++m_at;
        return true;
    }
    /// A character that stands for itself in a JSON text, and that both roads read alike.
    static bool isPlain(QChar c)
    {
        // JSON forbids bare control characters in a text. Surrogates are refused even in proper
        // pairs, so a text with an emoji goes to the parser.
        return c != u'"' && c != u'\\' && c.unicode() >= 0x20 && !c.isSurrogate() && !c.isNonCharacter();
    }
    bool readText(QString &text);
    bool readInteger(int maxDigits, qint64 &number);
    bool readArguments(KJSVariantList &arguments);

    const QChar *m_at;
    const QChar *const m_end;
};

bool PlainRequest::read(KJSDocument::Call &call)
{
    // Powers of two, so that seen can hold a set: "op" and "name" make 3, and a second "op" then
    // meets its own bit and is refused.
    enum Key { Operation = 1, Name = 2, Handle = 4, Arguments = 8 };
    int seen = 0;
    if (!take(u'{'))
        return false;
    if (!take(u'}')) {
        do {
            QString key;
            if (!take(u'"') || !readText(key) || !take(u':'))
                return false;
            Key which;
            bool ok = false;
            if (key == QLatin1String("op")) {
                which = Operation;
                ok = take(u'"') && readText(call.operation);
            } else if (key == QLatin1String("name")) {
                which = Name;
                ok = take(u'"') && readText(call.name);
            } else if (key == QLatin1String("handle")) {
                which = Handle;
                ok = readInteger(HandleDigits, call.handle);
            } else if (key == QLatin1String("args")) {
                which = Arguments;
                ok = readArguments(call.arguments);
            } else {
                return false;
            }
            if (!ok || (seen & which))
                return false;
            seen |= which;
        } while (take(u','));
        if (!take(u'}'))
            return false;
    }
    skipSpace();
    // The other operations read keys of their own, or none of the arguments.
    const bool plain = call.operation == QLatin1String("call") || call.operation == QLatin1String("get")
                       || call.operation == QLatin1String("set") || call.operation == QLatin1String("poll");
    // Nothing may follow the closing brace. An empty object gets this far as well, and is refused
    // because it names no operation.
    return m_at == m_end && plain;
}

bool PlainRequest::readText(QString &text)
{
    // After the opening quote.
    const QChar *const start = m_at;
    // A text without escapes is taken in one piece here, and the loop below does not run.
    while (m_at != m_end && isPlain(*m_at))
        ++m_at;
    text = QString(start, int(m_at - start));
    // Each turn reads one escape and the plain run after it. For a\nb the text is first "a", then
    // gains the line feed, then "b".
    while (m_at != m_end && *m_at == u'\\') {
        if (++m_at == m_end)
            return false;
        static constexpr char16_t escapes[][2] = {{u'"', u'"'},  {u'\\', u'\\'}, {u'/', u'/'},  {u'b', u'\b'},
                                                  {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'}, {u't', u'\t'}};
        const auto escape = std::find_if(std::begin(escapes), std::end(escapes),
                                         [this](const char16_t(&pair)[2]) { return *m_at == pair[0]; });
        if (escape == std::end(escapes))
            return false;
        text += QChar((*escape)[1]);
        const QChar *const rest = ++m_at;
        while (m_at != m_end && isPlain(*m_at))
            ++m_at;
        text.append(rest, int(m_at - rest));
    }
    // The run may also have stopped at the end of the input or at a character that isPlain
    // refuses.
    if (m_at == m_end || *m_at != u'"')
        return false;
    ++m_at;
    return true;
}

bool PlainRequest::readInteger(int maxDigits, qint64 &number)
{
    skipSpace();
    const bool negative = m_at != m_end && *m_at == u'-';
    if (negative)
        ++m_at;
    const QChar *const start = m_at;
    number = 0;
    // Only as many digits as fit are added up; a longer number is left to the parser.
    while (m_at != m_end && m_at->unicode() >= u'0' && m_at->unicode() <= u'9') {
        // The limit keeps number from overflowing, while the digits are still counted to the end
        // for the check below.
        if (m_at - start < maxDigits)
            number = number * 10 + (m_at->unicode() - u'0');
        ++m_at;
    }
    const int digits = int(m_at - start);
    // JSON allows no leading zero: 0 passes and 07 does not. With a limit of 9, the ten digits of
    // 1234567890 are refused as well.
    if (digits == 0 || digits > maxDigits || (digits > 1 && *start == u'0'))
        return false;
    // A fraction or an exponent is the parser's to read.
    if (m_at != m_end && (*m_at == u'.' || *m_at == u'e' || *m_at == u'E'))
        return false;
    if (negative)
        number = -number;
    return true;
}

bool PlainRequest::readArguments(KJSVariantList &arguments)
{
    if (!take(u'['))
        return false;
    // Only a list without arguments may end here. After a comma an argument has to follow: in [1,]
    // readInteger meets the bracket and fails.
    if (take(u']'))
        return true;
    do {
        skipSpace();
        if (m_at == m_end)
            return false;
        // Does not look at what follows the word. In "truex" the x is neither a comma nor a
        // bracket, so the list is refused after the loop.
        const auto word = [this](QLatin1String expected) {
            if (m_end - m_at < expected.size() || QStringView(m_at, expected.size()) != expected)
                return false;
            m_at += expected.size();
            return true;
        };
        if (*m_at == u'"') {
            ++m_at;
            QString text;
            if (!readText(text))
                return false;
            arguments.push_back(
                KJSVariant::constructFromString(reinterpret_cast<const char16_t *>(text.utf16()), text.size()));
        } else if (word(QLatin1String("true"))) {
            arguments.emplace_back(true);
        } else if (word(QLatin1String("false"))) {
            arguments.emplace_back(false);
        } else if (word(QLatin1String("null"))) {
            arguments.push_back(KJSVariant::null());
        } else {
            qint64 number = 0;
            if (!readInteger(ArgumentDigits, number))
                return false;
            // An int, as decode gives for the same number, so that a native object sees one type
            // by either road.
            arguments.emplace_back(int(number));
        }
    } while (take(u','));
    return take(u']');
}

} // namespace

// The native side's hold on a function of the page. Its link to the document is weak, so a
// callback that native code keeps does not keep the document alive; once the document has gone, a
// call fails.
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
        // Tells the document that native code has let go of the function, so that the page can
        // drop it too.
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

QString KJSDocument::handle(const QString &request)
{
    Call call;
    // A refused request may have left something in this call, so the other overload starts with a
    // fresh one.
    if (PlainRequest(request).read(call))
        return answer(call);
    // A text that is not a JSON object becomes an empty one. That has handle 0, so the reply is an
    // error.
    return handle(QJsonDocument::fromJson(request.toUtf8()).object());
}

QString KJSDocument::handle(const QJsonObject &request)
{
    // Keys in Latin-1, which the object looks up without making a text of each.
    Call call;
    call.operation = request[QLatin1String("op")].toString();
    if (call.operation == QLatin1String("release")) {
        // Drops the map's reference only. An object with a call in progress lives on through the
        // copy in execute.
        for (const QJsonValue &handle : request["handles"].toArray())
            m_objects.remove(handle.toVariant().toLongLong());
        return QStringLiteral("{}");
    }
    call.name = request[QLatin1String("name")].toString();
    if (call.operation != QLatin1String("create") && call.operation != QLatin1String("poll")) {
        for (const QJsonValue &argument : request[QLatin1String("args")].toArray())
            call.arguments.push_back(decode(argument));
        // Read through a variant because a handle has 64 bits, while QJsonValue::toInt covers just
        // the range of an int.
        call.handle = request[QLatin1String("handle")].toVariant().toLongLong();
    }
    return answer(call);
}

QString KJSDocument::answer(Call &call)
{
    // Only empties the queue, so it is not marked as a call and has no result or error.
    if (call.operation == QLatin1String("poll"))
        return JsonHelper::convertQJsonToString(takeQueued());

    KJSVariant result;
    KJSVariant error;
    {
        // Lets callFunction know that a reply is on its way. The former value is restored, so a
        // call nested in another leaves the mark on for the outer one.
        const QScopedValueRollback inCall(m_inCall, true);
        execute(call, result, error);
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
        // The opening brace is there already, so a size above 1 means that a key came before.
        if (reply.size() > 1)
            reply += QLatin1Char(',');
        reply += QLatin1Char('"');
        reply += name;
        reply += QLatin1String("\":");
    };
    // Taken out as they are written, so that the next reply does not send them again.
    if (!m_callsWithReply.isEmpty()) {
        key(QLatin1String("calls"));
        reply += QString::fromUtf8(QJsonDocument(std::exchange(m_callsWithReply, {})).toJson(QJsonDocument::Compact));
    }
    // An error takes the place of the result. If both are empty and no calls are waiting, the
    // reply is just {}.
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
    // Set before the rest: letting the objects go can destroy functions that they hold, and
    // forgetFunction must not wake the page for a closed document.
    m_closed = true;
    KJSCore::instance().removeListenersOf(m_context);
    m_objects.clear();
    // Ends what the document has set going, such as its background work.
    m_lifetime.reset();
}

// An operation that matches none of the names leaves result and error empty, provided that the
// handle is known.
void KJSDocument::execute(Call &call, KJSVariant &result, KJSVariant &error)
{
    if (call.operation == QLatin1String("create")) {
        KVeltoExtentionAPIMgr::getInstance()->createExtension(call.name, result);
        return;
    }
    // A copy, so that the object outlives a close during the call.
    const std::shared_ptr<JSApiObject> object = m_objects.value(call.handle);
    // Also the answer to a handle that never existed, and to each one after close has emptied the
    // map.
    if (!object)
        error = KJSVariant::constructFromString(u"the object has been released");
    else if (call.operation == QLatin1String("get"))
        object->get(call.name, result, error);
    else if (call.operation == QLatin1String("set"))
        object->set(call.name, call.arguments.empty() ? KJSVariant() : call.arguments.front(), error);
    else if (call.operation == QLatin1String("call"))
        object->call(call.name, std::move(call.arguments), result, error);
}

QJsonObject KJSDocument::takeQueued()
{
    // Reset with each poll, so that the next queued call or forgotten function wakes the page
    // again.
    m_wakeSent = false;
    QJsonArray forgotten;
    for (const int id : std::exchange(m_forgottenFunctions, {}))
        forgotten.append(id);
    return {{"calls", std::exchange(m_queuedCalls, {})}, {"forget", forgotten}};
}

// S_OK means that the call has been put in line, not that the page has run it. Nothing comes back
// from the function.
HRESULT KJSDocument::callFunction(int id, const KJSVariantList &arguments, IJSFunction::Timing timing)
{
    if (m_closed)
        return E_FAIL;
    QJsonArray encoded;
    // Encoded now rather than when the call is sent, so later changes to an argument do not show
    // in it.
    for (const KJSVariant &argument : arguments)
        encoded.append(encode(argument));
    const QJsonObject call{{"function", id}, {"args", encoded}};
    // During a synchronous call the reply is the quickest way to the page. Outside one, or with
    // another timing, the call waits for the next poll.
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
    // Runs from the function's destructor. The map holds a bare pointer, so the entry has to go
    // now.
    m_functions.remove(id);
    m_forgottenFunctions.insert(id);
    wake();
}

void KJSDocument::wake()
{
    // One wake is enough until the next poll: three calls queued in a row run m_wake once.
    if (!m_closed && !std::exchange(m_wakeSent, true))
        m_wake();
}

// Plain JSON values are converted directly. An object is always a wrapper, and its key tells what
// it holds: "object", "function", "number" or "handle".
KJSVariant KJSDocument::decode(const QJsonValue &value, int depth)
{
    if (depth > MaxDepth)
        return {};
    switch (value.type()) {
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::Null:
        // Null and undefined stay apart: this is VT_NULL, undefined is an empty variant.
        return KJSVariant::null();
    case QJsonValue::Bool:
        return KJSVariant(value.toBool());
    case QJsonValue::Double:
        // A whole number that fits an int becomes one, so 5.0 gives the int 5. Both 2.5 and
        // 3000000000 remain doubles.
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

    // The page's own fields sit one level down, so a field that happens to be called "handle" is
    // not taken for a marker.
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
    // A handle that has been released gives an empty variant here, not an error.
    const auto object = m_objects.value(value["handle"].toVariant().toLongLong());
    return object ? KJSVariant(object->native()) : KJSVariant();
}

KJSVariant KJSDocument::decodeFunction(int id)
{
    // As long as native code holds the function, the same number gives the same object.
    // encodeInterface depends on this to find the number by the pointer.
    if (IJSFunction *known = m_functions.value(id))
        return KJSVariant(known);
    // The page has handed it over again before it learnt that it could forget it.
    m_forgottenFunctions.remove(id);
    // weak_from_this works only if a shared_ptr owns the document; otherwise the function could
    // never reach it.
    const auto function = ComPtr<IJSFunction>::adopt(new Function(weak_from_this(), id));
    // Does not keep the function alive. Its destructor removes the entry through forgetFunction.
    m_functions.insert(id, function.get());
    return KJSVariant(function.get());
}

QJsonValue KJSDocument::encode(const VARIANT &variant, int depth)
{
    const VARIANT &value = VariantDeref(variant);
    if (depth > MaxDepth)
        return undefinedValue();
    // Doubles go through encodeNumber because they may be NaN or infinite.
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
        // An array variant without an array is sent as an empty list.
        for (size_t i = 0; value.parray && i < value.parray->elements.size(); ++i)
            items.append(encode(value.parray->elements[i], depth + 1));
        return items;
    }
    }
    // Reached by types that have no form on the page; they arrive as undefined.
    return undefinedValue();
}

QJsonValue KJSDocument::encodeInterface(IUnknown *unknown, int depth)
{
    if (!unknown)
        return QJsonValue::Null;
    if (const auto json = ComPtr<IJSONValue>::query(unknown)) {
        const int count = json->GetCount();
        KJSVariantList keys(count), values(count);
        // Fills the two lists, which were made with room for count entries.
        json->GetItems(count, keys.data(), values.data());
        QJsonObject fields;
        for (size_t i = 0; i < keys.size(); ++i)
            fields.insert(keys[i].toString(), encode(values[i], depth + 1));
        return QJsonObject{{"object", fields}};
    }
    if (const auto native = ComPtr<IJSExtentionObject>::query(unknown)) {
        // A native object gets a new handle each time it is sent, even if the page already holds
        // one for it. Each handle is released by itself.
        const qint64 handle = nextSerial();
        const auto object = std::make_shared<JSApiObject>(native, m_context);
        m_objects.insert(handle, object);
        QJsonObject description = object->describe();
        description.insert("handle", handle);
        return description;
    }
    // A function of another document cannot be called from this one.
    const int id = m_functions.key(ComPtr<IJSFunction>::query(unknown).get());
    // The lookup gives 0 for a pointer that is not in the map, so 0 cannot serve as a function's
    // number.
    return id ? QJsonObject{{"function", id}} : undefinedValue();
}

void KJSDocument::write(QString &text, const VARIANT &variant, int depth)
{
    // The text of encode(): what that gives inside its own objects is written the same way, the rest through it.
    const VARIANT &value = VariantDeref(variant);
    // Beyond the depth limit nothing is queried. The value falls through to encode, which turns it
    // into undefined, and so a cycle comes to an end.
    const auto json = depth <= MaxDepth && (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && value.punkVal
                          ? ComPtr<IJSONValue>::query(value.punkVal)
                          : ComPtr<IJSONValue>();
    if (json) {
        text += QLatin1String("{\"object\":{");
        // Members are separated by comparing with this position: if the text has grown since, a
        // comma is due.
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
            // A later index overwrites an earlier one of the same name, which matches what
            // inserting into a QJsonObject does in encodeInterface.
            for (size_t i = 0; i < keys.size(); ++i)
                fields[keys[i].toString()] = i;
            for (const auto &[name, index] : fields)
                member(name, values[index]);
        }
        text += QLatin1String("}}");
        return;
    }
    // Appended straight from the variant's own buffer, without making a QString first.
    if (depth <= MaxDepth && value.vt == VT_BSTR) {
        JsonHelper::appendQuoted(
            text, QStringView(reinterpret_cast<const QChar *>(value.bstrVal), qsizetype(SysStringLen(value.bstrVal))));
        return;
    }
    const bool written =
        depth <= MaxDepth && readScalar(value, [&text](auto plain) {
                                 using Plain = decltype(plain);
                                 // Has to come before the last branch, which would write true as a
                                 // number.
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
                                 // Tells a scalar that was written from a value that readScalar
                                 // did not take, which counts as false.
                                 return true;
                             }).value_or(false);
    // Arrays, nulls, native objects and functions end up here. The depth is passed on, so the
    // limit holds across both methods.
    if (!written)
        text += JsonHelper::convertJsonValueToString(encode(variant, depth));
}

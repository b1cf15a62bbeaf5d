/*
 * Checks how script values convert, copy and carry objects, and how a KJSBrowser answers JSON
 * requests, all without a web view. Conversion and wrapper tests work on the objects directly,
 * while request tests go through ask(): a create request names a registered extension, its reply
 * holds a handle, and later get and call requests use that handle. The script core answers only
 * while an application object exists, so the test class owns that object, and init() restores it
 * and the AppFrameWork registration before each test. Echo, RecordingFunction and OnlyFirstMember
 * sit at the receiving end and show what arrived there.
 */
#include "jsengine/registration.h"
#include "jsengine/wrappers/kjcfunctionobject.h"
#include "jsengine/wrappers/kjsobjectextend.h"
#include "jsengine/wrappers/kjswrappermap.h"
#include "jsengine/wrappers/scriptconversion.h"
#include "tuzlite/script/kjsapiutil.h"
#include "tuzlite/script/kjsbrowser.h"
#include "tuzlite/script/kjsonvalue.h"
#include "tuzlite/script/kveltoextentionapimgr.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

// Lets a KJSVariant be stored in a QVariant, which is how changeType_data() passes its values on
// to QFETCH.
Q_DECLARE_METATYPE(KJSVariant)

/// Hands its arguments back as one text.
class Echo : public QObject
{
    Q_OBJECT

public:
    // Takes one parameter each of text, integer and boolean type, so the reply reveals how every
    // script argument was converted: "a", 2 and true come back as "a|2|true".
    KJS_API Q_INVOKABLE QString join(const QString &text, int number, bool flag)
    {
        return QString("%1|%2|%3").arg(text).arg(number).arg(flag ? "true" : "false");
    }
};

namespace {

KJSVariant text(const QString &value)
{
    return KJSVariant(value);
}

// Reads the count from what Release() returns after a matching AddRef(), so the count is the same
// afterwards. The caller must hold a reference during the call, or Release() would end the object.
quint32 referencesOf(IUnknown *object)
{
    object->AddRef();
    return object->Release();
}

// Keeps the arguments of the latest call only, since call() assigns the list instead of appending
// to it.
struct RecordingFunction : KJCUnknownWarp<IJSFunction>
{
    HRESULT call(const KJSVariantList &arguments, Timing) override
    {
        received = arguments;
        return S_OK;
    }

    KJSVariantList received;
};

// Replaces an object's member table by one that holds just its first entry, and logs the members
// that are used. The table must have an entry, as begin() is dereferenced without a test.
struct OnlyFirstMember : IJSCallMonitor
{
    bool filterProperties(const JSContextEnv &, const JSMemberTable &table, JSMemberTable &substitute) override
    {
        substitute.insert(*table.begin());
        return true;
    }
    void onInvoke(const JSContextEnv &, const JSMember &member) override { invoked.append(member.name); }

    QStringList invoked;
};

// A reply that is no JSON object comes back as an empty one, so looking up a key in it gives an
// undefined value and a comparison fails instead of crashing.
QJsonObject ask(KJSBrowser &browser, const QJsonObject &request)
{
    return QJsonDocument::fromJson(browser.handleRequest(QJsonDocument(request).toJson()).toUtf8()).object();
}

} // namespace

/// The script core and its values, without a browser.
class TestScriptValues : public QObject
{
    Q_OBJECT

private slots:
    void withoutCoreNothingIsHandedOut()
    {
        m_application.reset();
        KJSVariant root;
        QCOMPARE(registerAppFrameWorkJsObject(root, nullptr), E_FAIL);
        QCOMPARE(root.vt, VT_EMPTY);
        // Created while there is no core, and kept until after init(): the same wrapper has to get
        // a class id then, so an earlier failure must not stick to it.
        const auto wrapper = ComPtr<IJSExtentionObject>::adopt(KJSWrapperMap::create({}));
        QCOMPARE(wrapper->GetClassId(), E_FAIL);
        // Qt Test calls init() before a test, not in the middle of one, so the application that
        // was dropped above is rebuilt by hand.
        init();
        QVERIFY(wrapper->GetClassId() >= 0);
    }

    void init()
    {
        // QCoreApplication keeps a reference to argc, which therefore has to outlive this
        // function.
        static int argc = 0;
        if (!m_application)
            m_application = std::make_unique<QCoreApplication>(argc, nullptr);
        KVeltoExtentionAPIMgr::getInstance()->registerExtension("AppFrameWork", registerAppFrameWorkJsObject);
    }

    void cleanupTestCase() { m_application.reset(); }

    // Each row gives a value, the type asked for, the status expected and the text of the value
    // afterwards. For a failed conversion that text is the old value's, which shows that nothing
    // was lost.
    void changeType_data()
    {
        QTest::addColumn<KJSVariant>("value");
        QTest::addColumn<VARTYPE>("type");
        QTest::addColumn<HRESULT>("status");
        QTest::addColumn<QString>("after");
        QTest::newRow("digits") << text(" 12 ") << VT_I4 << S_OK << "12";
        QTest::newRow("letters") << text("abc") << VT_I4 << DISP_E_TYPEMISMATCH << "abc";
        // 2.5 lies halfway between 2 and 3 and goes to the even neighbour; rounding halves up
        // would give 3.
        QTest::newRow("half to even") << KJSVariant(2.5) << VT_I4 << S_OK << "2";
        // 2147483648 is one more than the largest 32-bit integer, 2147483647.
        QTest::newRow("too large") << KJSVariant(qint64(1) << 31) << VT_I4 << DISP_E_OVERFLOW << "2147483648";
        // 2^63 is one more than the largest signed 64-bit integer. The text with its rounded last
        // digits is that of the double, which is still in place after the failure.
        QTest::newRow("2^63") << KJSVariant(0x1p63) << VT_I8 << DISP_E_OVERFLOW << "9223372036854776000";
        QTest::newRow("not a number") << KJSVariant(qQNaN()) << VT_I4 << DISP_E_OVERFLOW << "nan";
        // This is 2^53 + 1, which no double can hold. A conversion by way of a double would end in
        // 992.
        QTest::newRow("exact 64 bits") << text("9007199254740993") << VT_I8 << S_OK << "9007199254740993";
        QTest::newRow("word") << text("False") << VT_BOOL << S_OK << "0";
        // Any number but zero is true, and true is stored as -1. Cutting 0.1 down to an integer
        // first would wrongly give false.
        QTest::newRow("number to bool") << KJSVariant(0.1) << VT_BOOL << S_OK << "-1";
        QTest::newRow("empty") << KJSVariant() << VT_R8 << S_OK << "0";
        // Null is refused, whereas the empty value in the row above counts as zero.
        QTest::newRow("null") << KJSVariant::null() << VT_I4 << DISP_E_TYPEMISMATCH << "";
        QTest::newRow("number to object") << KJSVariant(1) << VT_UNKNOWN << DISP_E_TYPEMISMATCH << "1";
    }

    void changeType()
    {
        QFETCH(KJSVariant, value);
        QFETCH(VARTYPE, type);
        QFETCH(HRESULT, status);
        // Taken before the call, because a failed conversion has to leave the type tag as it was.
        const VARTYPE before = value.vt;
        QCOMPARE(value.changeType(type), status);
        QCOMPARE(value.vt, FAILED(status) ? before : type);
        QTEST(value.toString(), "after");
    }

    void copiesShareTheirText()
    {
        // The text has a null character in its middle, so it reads as "ab" although five
        // characters were passed in.
        KJSVariant first = text(QString::fromUtf16(u"ab\0cd", 5));
        KJSVariant second = first;
        // Comparing the pointers, not the texts, proves that the copy shares one string. Clearing
        // the first owner must then leave the second one readable.
        QVERIFY(second.bstrVal == first.bstrVal);
        first.clear();
        QCOMPARE(second.toString(), "ab");

        VARIANT plain;
        QCOMPARE(second.detachToVariant(&plain), S_OK);
        QCOMPARE(second.vt, VT_EMPTY);
        // Building from a plain VARIANT copies the string, so the VARIANT stays the caller's to
        // clear, and clearing it does not touch the copy.
        const KJSVariant own(plain);
        QVERIFY(own.bstrVal != plain.bstrVal);
        VariantClear(&plain);
        QCOMPARE(own.toString(), "ab");
    }

    void onlyExactTagsAreReadAsPointers()
    {
        KJSVariant disguised = text("not an interface");
        // The tag is changed while the string stays in place. Reading it as an object would take
        // the address of the characters for an interface pointer.
        disguised.vt = VT_CORE_TEXT;
        QVERIFY(!disguised.toUnknown());
        QCOMPARE(disguised.toString(), "not an interface");

        SAFEARRAY array;
        for (const VARTYPE element : {VT_UNKNOWN, VT_BSTR}) {
            KJSVariant value;
            // The tag of an array contains the bits of its element type. Testing for those bits
            // alone would take the array's address for an object or a string, so the whole tag has
            // to match.
            value.vt = VT_ARRAY | element;
            value.parray = &array;
            QVERIFY(!value.toUnknown());
            QVERIFY(!value.toWideString());
        }

        const auto json = KJSONValue::create();
        KJSVariant target(json.get());
        KJSVariant reference;
        // A reference to another variant is followed anew on each read: it first yields the object
        // in target, and after target is reassigned, the text "behind".
        reference.vt = VT_BYREF | VT_VARIANT;
        reference.pvarVal = &target;
        QCOMPARE(reference.toUnknown(), json.get());
        target = text("behind");
        QCOMPARE(reference.toString(), "behind");
    }

    void jsonValue()
    {
        const auto json = KJSApiUtil::variantMapToV8JsonValue(
            {{"a", "12"}, {"B", "abc"}, {"n", 4}, {"nothing", QVariant()}, {"inner", QVariantMap{{"x", true}}}});
        // Replaces the 4 under the existing key, so "n" is listed once and reads as "5".
        json->SetInt("n", 5);
        std::vector<QString> keys;
        json->GetKeys(keys);
        // Keys come in the order of their character codes, which puts the capital "B" before "a".
        QCOMPARE(keys, (std::vector<QString>{"B", "a", "inner", "n", "nothing"}));
        QCOMPARE(json->GetInt("a", -1), 12);
        // The default is for keys that are absent or null. "abc" is present but is no number, so
        // it gives 0 and not the -1 passed in, while "nothing" does give -1.
        QCOMPARE(json->GetInt("B", -1), 0);
        QCOMPARE(json->GetInt("nothing", -1), -1);
        QCOMPARE(json->GetString("n"), "5");
        QCOMPARE(json->GetString("absent", "fallback"), "fallback");

        KJSVariant value(1);
        QCOMPARE(json->GetValue("absent", value), E_FAIL);
        // The variant held 1 before the call. A failed lookup empties it, so no stale value can be
        // mistaken for a result.
        QCOMPARE(value.vt, VT_EMPTY);
        IJSONValue *inner = nullptr;
        QCOMPARE(json->GetJson("a", &inner), E_FAIL);
        QCOMPARE(json->GetJson("inner", nullptr), E_FAIL);
        QCOMPARE(json->GetJson("inner", &inner), S_OK);
        // GetJson() hands out a reference that the caller has to release; adopt() takes it over
        // without adding another.
        QVERIFY(ComPtr<IJSONValue>::adopt(inner)->GetBool("x"));
        QVERIFY(ComPtr<IJSONValueBase>::query(json.get()));
        QVERIFY(!ComPtr<IJSFunction>::query(json.get()));
    }

    // A new wrapper must be owned by its variant alone. One reference too many would keep it alive
    // after the variant has gone.
    void aWrapperCarriesOneReference()
    {
        const QVariantMap map;
        // toScriptValue() takes the address of the value, so an object pointer is passed as a
        // pointer to that pointer.
        QObject *object = this;
        QCOMPARE(referencesOf(toScriptValue(QMetaType::QVariantMap, &map).punkVal), 1u);
        QCOMPARE(referencesOf(toScriptValue(QMetaType::QObjectStar, &object).punkVal), 1u);
        KJSVariant bound;
        KJSObjectExtend::CreateObject(bound, nullptr, this);
        QCOMPARE(referencesOf(bound.punkVal), 1u);
    }

    void wrappersRefuse()
    {
        // Adopts the new wrapper, so it is released once the call has returned, and hands back the
        // error text. The texts are compared letter by letter, which makes their exact spelling
        // part of the behaviour.
        const auto errorOf = [](IJSExtentionObject *wrapper) {
            JSApiArguments none;
            KJSVariant result, error;
            ComPtr<IJSExtentionObject>::adopt(wrapper)->OnJsExecute({}, 0, none, result, nullptr, error);
            return error.toString();
        };
        QCOMPARE(errorOf(KJSObjectExtend::create(this)), "method not founded");
        QCOMPARE(errorOf(KJSObjectExtend::create(nullptr)), "inner object is null");
        QCOMPARE(errorOf(KJSWrapperMap::create({{"a", 1}})), "not support !");
    }

    // Two plain QObjects share an id although they are different objects; an object of another
    // class gets a different one.
    void classIdsFollowTheClass()
    {
        const auto idOf = [](QObject *object) {
            return ComPtr<IJSExtentionObject>::adopt(KJSObjectExtend::create(object))->GetClassId();
        };
        QObject first, second;
        QCOMPARE(idOf(&first), idOf(&second));
        QVERIFY(idOf(&first) != idOf(this));
    }

    void functionObjectSkipsEmptyArguments()
    {
        const auto function = ComPtr<RecordingFunction>::adopt(new RecordingFunction);
        {
            // The inner scope ends both function objects before the count is read again. Inside it
            // there are three owners: the test, the original and the copy.
            const std::unique_ptr<KJCFunctionObject> original(KJCFunctionObject::create(function.get()));
            KJCFunctionObject copy(*original);
            QCOMPARE(referencesOf(function.get()), 3u);
            // Neither the default argument nor the empty string list is passed on, so the four
            // arguments arrive as two and "x" moves up to index 1.
            copy.execute(Q_ARG(int, 5), {}, Q_ARG(QStringList, {}), Q_ARG(QString, "x"));
        }
        QCOMPARE(referencesOf(function.get()), 1u);
        QCOMPARE(function->received.size(), size_t(2));
        QCOMPARE(function->received[0].lVal, 5);
        QCOMPARE(function->received[1].toString(), "x");
    }

    void unknownMembersFail()
    {
        KJSVariant value, error;
        QCOMPARE(registerAppFrameWorkJsObject(value, nullptr), S_OK);
        // Takes a reference of its own to the root, because value is reused below for results and
        // then no longer holds it.
        const auto root = value.query<IJSExtentionObject>();
        root->OnGetProperties({}, nullptr);
        JSApiArguments none;
        // Member 0 can be read, but neither set nor executed, and 99 lies outside the table.
        QCOMPARE(root->OnJsGet({}, 0, nullptr, value, error), S_OK);
        QCOMPARE(root->OnJsGet({}, 99, nullptr, value, error), E_FAIL);
        QCOMPARE(root->OnJsSet({}, 0, value, error), E_FAIL);
        QCOMPARE(root->OnJsExecute({}, 0, none, value, nullptr, error), E_FAIL);
    }

    void aMonitorFiltersAndSeesCalls()
    {
        KJSBrowser browser;
        browser.openDocument();
        const auto newRoot = [&] {
            return ask(browser, {{"op", "create"}, {"name", "AppFrameWork"}})["value"].toObject();
        };
        OnlyFirstMember monitor;
        {
            tuzlite::GetTUZJSCore()->setCallMonitor(&monitor);
            // The core is shared by all tests while the monitor is a local variable, so it is
            // taken out again at the end of this block, even if a comparison returns early.
            const auto restore = qScopeGuard([] { tuzlite::GetTUZJSCore()->setCallMonitor(nullptr); });
            const QJsonValue handle = newRoot()["handle"];
            for (const char *name : {"Application", "Dc"})
                ask(browser, {{"op", "get"}, {"handle", handle}, {"name", name}});
        }
        // Both names were requested, but the filtered table holds only the first member, so the
        // request for Dc never reached the monitor.
        QCOMPARE(monitor.invoked, QStringList{"Application"});
        QCOMPARE(newRoot()["properties"].toArray(),
                 QJsonArray({"Application", "Container", "Dc", "Account", "Image", "DocumentService", "OpPanel"}));
    }

    void withoutFrameworkOrViewTheCallsAreRefused()
    {
        KJSBrowser browser;
        browser.openDocument();
        const QJsonValue root = ask(browser, {{"op", "create"}, {"name", "AppFrameWork"}}).value("value")["handle"];
        // Fetches an object from the root, calls one of its methods and returns the error text.
        // Each call gets a fresh handle for the object.
        const auto errorOf = [&](const QString &object, const QString &method, const QJsonArray &args) {
            const QJsonValue handle =
                ask(browser, {{"op", "get"}, {"handle", root}, {"name", object}}).value("value")["handle"];
            return ask(browser, {{"op", "call"}, {"handle", handle}, {"name", method}, {"args", args}})
                .value("error")
                .toString();
        };
        QCOMPARE(errorOf("Container", "switchSkin", {"dark"}), "skin is null");
        const QJsonObject panel{{"object", QJsonObject{{"channelCode", "c"}, {"tipTime", "pay"}}}};
        QCOMPARE(errorOf("OpPanel", "showPanel", {panel, 0}), "cannot find web widget");
    }

    void forgedRequestsReachNothing()
    {
        KJSBrowser owner, forger;
        owner.openDocument();
        forger.openDocument();
        // The handle belongs to the owner's browser. The forger also has a document open, so its
        // refusal is due to the handle and not to a missing document.
        const QJsonValue handle = ask(owner, {{"op", "create"}, {"name", "AppFrameWork"}}).value("value")["handle"];
        const QJsonObject read{{"op", "get"}, {"handle", handle}, {"name", "Dc"}};
        QVERIFY(ask(owner, read).contains("value"));
        QCOMPARE(ask(forger, read)["error"].toString(), "the object has been released");

        // 900 arrays inside one another, to see that deep nesting is answered without a result
        // too.
        const QString deep = R"({"op": "call", "args": )" + QString(900, '[') + QString(900, ']') + '}';
        for (const QString &request : {QString(), QString("[1"), QString(R"({"op": "create", "name": 4})"), deep})
            QVERIFY(!forger.handleRequest(request).contains("value"));
    }

    void requestsReadAlikeOnBothRoads_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariant>("value");
        const auto call = [](const char *arguments) {
            // Replacing %1 by "%1" keeps the place for the handle open, as the handle is known
            // only when the test runs. Rows with an invalid QVariant expect a reply without a
            // value.
            return QString(R"({"op":"call","handle":%1,"name":"join","args":[%2]})").arg("%1", arguments);
        };
        QTest::newRow("plain") << call(R"("a",2,true)") << QVariant("a|2|true");
        QTest::newRow("spaced") << QString(" {\n \"args\" : [ \"a\" ,\t-7 , false ] , \"name\": \"join\", "
                                           "\"op\" :\"call\" ,\"handle\" : %1 }\r\n")
                                << QVariant("a|-7|false");
        QTest::newRow("escapes") << call("\"q\\\"b\\\\s\\/x\\ty\\n\",0,true") << QVariant("q\"b\\s/x\ty\n|0|true");
        // The last two escapes are the halves of one surrogate pair and must be joined into a
        // single emoji.
        QTest::newRow("unicode escape") << call("\"\\u00e9\\ud83d\\ude00\",0,true") << QVariant("é😀|0|true");
        QTest::newRow("wide text") << call(R"("é😀",0,true)") << QVariant("é😀|0|true");
        QTest::newRow("null") << call("null,1,true") << QVariant("|1|true");
        QTest::newRow("negative zero") << call(R"("",-0,true)") << QVariant("|0|true");
        QTest::newRow("fraction") << call(R"("",1.5,true)") << QVariant("|2|true");
        QTest::newRow("exponent") << call(R"("",1e2,true)") << QVariant("|100|true");
        QTest::newRow("beyond int") << call(R"("",2147483648,true)") << QVariant();
        QTest::newRow("beyond 64 bits") << call(R"("",93000000000000000000000,true)") << QVariant();
        QTest::newRow("nested") << call(R"(["a"],1,true)") << QVariant();
        // When a key occurs twice the last one counts, so "join" is called and not "nope".
        QTest::newRow("twice named") << QString(
            R"({"op":"call","handle":%1,"name":"nope","name":"join","args":["a",1,true]})")
                                     << QVariant("a|1|true");
        QTest::newRow("text handle") << QString(R"({"op":"call","handle":"%1","name":"join","args":["a",1,true]})")
                                     << QVariant("a|1|true");
        QTest::newRow("leading zero") << call(R"("",01,true)") << QVariant();
        // Strict JSON forbids a bare line break within a string, yet both ways accept it and keep
        // it in the text.
        QTest::newRow("raw line break") << call("\"a\nb\",1,true") << QVariant("a\nb|1|true");
        QTest::newRow("unterminated") << call("\"a,1,true") << QVariant();
        QTest::newRow("trailing comma") << call(R"("a",1,true,)") << QVariant();
        QTest::newRow("trailing text") << call(R"("a",1,true)") + "x" << QVariant();
        QTest::newRow("missing handle") << QString(R"({"op":"call","name":"join","args":[]})") << QVariant();
    }

    void requestsReadAlikeOnBothRoads()
    {
        // The page's plain requests are read straight from their text; a key that no call reads sends the same
        // request through the JSON parser. Both must give the same reply.
        QFETCH(QString, request);
        QFETCH(QVariant, value);
        Echo echo;
        // Captures nothing and receives the Echo through the pointer given at registration.
        const auto factory = [](KJSVariant &result, void *object) {
            return KJSObjectExtend::CreateObject(result, nullptr, static_cast<Echo *>(object));
        };
        KVeltoExtentionAPIMgr::getInstance()->registerExtension("Echo", factory, &echo);
        KJSBrowser browser;
        browser.openDocument();
        const QJsonValue handle = ask(browser, {{"op", "create"}, {"name", "Echo"}}).value("value")["handle"];
        QVERIFY(handle.isDouble());
        const QString text = request.contains("%1") ? request.arg(handle.toInt()) : request;
        const qsizetype end = text.lastIndexOf('}');
        // Puts the extra key before the last closing brace, so {"op":"call"} becomes
        // {"op":"call","unread":{}}. Text after that brace stays there, and a malformed request
        // stays malformed.
        const QString parsed = end < 0 ? text : QString(text).insert(end, R"(,"unread":{})");
        const QString reply = browser.handleRequest(text);
        // Compares the complete replies, so refused requests must also agree in their error text.
        QCOMPARE(reply, browser.handleRequest(parsed));
        QCOMPARE(QJsonDocument::fromJson(reply.toUtf8())["value"].toVariant(), value);
    }

private:
    std::unique_ptr<QCoreApplication> m_application;
};

// Creates no application object, which leaves the tests free to end and rebuild their own.
QTEST_APPLESS_MAIN(TestScriptValues)
#include "tst_scriptvalues.moc"

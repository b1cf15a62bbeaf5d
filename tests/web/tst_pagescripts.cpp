// The script API, as the real page of a launched app sees it.

#include "account/layer/kaccountwraper.h"
#include "fetchora/kdownloadmgr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/kappenvdatacontainer.h"
#include "jsapi/builtin/kveyjsapi_event.h"
#include "jsapi/kveyjsapi.h"
#include "support/localservices.h"
#include "support/pagedriver.h"
#include "support/runningapp.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "tuzlite/script/ikjsextentionapievent.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"
#include "tuzlite/web/bridge/kxwebviewjscontext.h"
#include "tuzlite/web/kwebpage.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeData>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

#include <json/reader.h>
#include <json/writer.h>
#include <sys/stat.h>

namespace {

// Lets the tests write JSON without escaped quotes: "{'a': 1}" is read as {"a": 1}. Each single
// quote is replaced, so no text in it can hold an apostrophe. Text that is no JSON object gives an
// empty object and no error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).object();
}

// Builds an app that has a page and also brings the library "pagemodule", whose handlers make up
// "test.module". The "entrydll" has to name the same library that native() puts into the package.
TestPackage appWithModule(const QString &id)
{
    const QJsonObject module{{"name", "pagemodule"}, {"entrydll", "pagemodule.so"}};
    return TestPackage(id)
        .native("pagemodule")
        .web()
        .app({{"extends", QJsonObject{{"apiHandler", QJsonArray{module}}}}});
}

/// Hands each file dialog that opens to a function.
class FileDialogUser : public QTimer
{
public:
    explicit FileDialogUser(const std::function<void(QFileDialog *)> &use)
    {
        // A modal dialog runs an event loop of its own, in which this timer still fires. While a
        // file dialog stays open it is handed over again at each tick, so the function should
        // close it. Other modal windows are left alone.
        callOnTimeout([use] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                use(dialog);
        });
        start(10);
    }
};

// Stands for an app that keeps data for its page. Without such an object "test.module.envData"
// reports that nothing was stored, as the row "no app data" in replies_data() expects.
class EnvData : public KAppEnvDataContainer
{
public:
    using KAppEnvDataContainer::KAppEnvDataContainer;
    // In a const function this [] does not insert: a key that is not there gives an invalid
    // QVariant.
    QVariant queryData(const QString &key) const override { return m_values[key]; }
    // The assignment yields the stored value, so the result tells whether that value is valid. An
    // invalid one is stored all the same, but reported as false.
    bool updateData(const QString &key, const QVariant &value) override { return (m_values[key] = value).isValid(); }

private:
    QVariantMap m_values;
};

// Takes the place of the native event target and notes each delivery as its kind and browser:
// "now2" is a dispatchEvent() for browser 2, "later2" a postEvent(). A test can set the listener
// to change registrations in the middle of a delivery.
class RecordingSink : public IKJSExtentionApiEvent
{
public:
    HRESULT addEventListener(const QString &, const JSContextEnv &, const KJSVariant &, KJSVariant &) override
    {
        return 0;
    }
    HRESULT removeEventListener(const QString &, const JSContextEnv &, const KJSVariant &, KJSVariant &) override
    {
        return 0;
    }
    bool hasListener(const QString &, const JSContextEnv &) const override { return true; }
    HRESULT getAllEventInfo(KJSVariant &) override { return 0; }
    HRESULT dispatchEvent(const QString &, const JSContextEnv &target, const KJSVariantList &arguments) override
    {
        // Kept before note() runs the listener, so that the listener can already read it. It needs
        // at least one argument. postEvent() leaves the payload untouched.
        payload = arguments.at(0).toString();
        return note("now", target);
    }
    HRESULT postEvent(const QString &, const JSContextEnv &target, const KJSVariantList &) override
    {
        return note("later", target);
    }

    QStringList deliveries;
    QString payload;
    std::function<void()> listener = [] {};

private:
    HRESULT note(const QString &when, const JSContextEnv &target)
    {
        // Noted before the listener runs, so the order of the list holds even if the listener
        // causes further deliveries.
        deliveries << when + QString::number(target.browserId);
        listener();
        return 0;
    }
};

} // namespace

// Most cases send calls through sharedPage() and compare the replies. Qt Test runs the cases in
// the order of their declaration, so what one leaves in the shared app is there for the next. A
// case that ends the app or needs other metadata resets m_app, and the next sharedPage() launches
// a new one.
class TestPageScripts : public QObject
{
    Q_OBJECT

    // One app serves the cases that leave it as they found it.
    std::unique_ptr<RunningApp> m_app;
    // Filled by openUrl() and not emptied between cases. opensAddressesAndPostsTelemetry() expects
    // exactly two entries, so a case before it must not open an https address.
    QList<QUrl> m_opened;

    // Launches the app at the first call and after each reset of m_app. The "colour" switch and
    // the product ID 77 given here are what replies_data() and opensAddressesAndPostsTelemetry()
    // look for.
    PageDriver sharedPage()
    {
        if (!m_app) {
            m_app = std::make_unique<RunningApp>(appWithModule("shared").meta({{"serviceCenterProductID", "77"}}),
                                                 QVariantMap{{"colour", "red"}});
            // QVERIFY() returns without a value, which a function that returns a PageDriver can't
            // do, so it stands in a lambda. If it fails, the failure is recorded and the driver is
            // still returned.
            [this] { QVERIFY(PageDriver(*m_app).init()); }();
        }
        return PageDriver(*m_app);
    }

public slots:
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // Has to be written before the first launch. The channel comes back in describesTheApp(),
        // and the host of the feedback domain in opensAddressesAndPostsTelemetry().
        TestHome::current().setConfig({{"channel", "test"}, {"domains", json("{'feedback': 'https://help.example'}")}});
        // From here on https addresses go to openUrl() and start no browser. Qt calls it by its
        // name, so it must stay a slot with this signature.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    // Each row holds the complete reply, so a field too many fails it just as a missing one does.
    void replies_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QJsonObject>("reply");
        const auto row = [](const char *name, const char *method, const char *params, const char *reply) {
            QTest::newRow(name) << method << json(params) << json(reply);
        };
        // The second one because sharedPage() has already sent an "init" of its own.
        row("second init", "init", "{'app_profile': 'p'}",
            "{'builtin': true, 'application': true, 'builtinprofile': '', 'applicationprofile': 'p', 'result': true}");
        row("info", "info", "{}", "{'profiles': '1_0', 'app_profiles': '1_0', 'result': true}");
        row("skin", "builtin.application.getSkin", "{}", "{'skin': 'light'}");
        // The app was launched with "colour" but without "shape". A switch that was not given is
        // left out of the reply and is no error, whereas a call without any list fails.
        row("switches", "builtin.application.appStartInfo", "{'switches': ['shape', 'colour']}",
            "{'switches': {'colour': 'red'}, 'result': true}");
        row("unknown switches", "builtin.application.appStartInfo", "{'switches': ['shape']}",
            "{'switches': {}, 'result': true}");
        row("no switches", "builtin.application.appStartInfo", "{}", "{'result': false}");
        for (const char *method : {"builtin.log.debug", "builtin.log.warning", "builtin.log.critical",
                                   "builtin.log.fatal", "builtin.event.trace"}) {
            row(method, method, "{'message': 'm'}", "{'result': true}");
        }
        row("flush", "builtin.log.flush", "{}", "{}");
        row("default value", "builtin.utility.getRegValue", "{'key': 'none', 'defaultValue': 'd'}",
            "{'value': 'd', 'result': true}");
        row("no address", "builtin.utility.openUrl", "{}", "{'result': false}");
        row("local address", "builtin.utility.openUrl", "{'url': 'file:///bin/sh'}", "{'result': false}");
        // later() turns off the reply that follows the return of the method. The count in
        // replies() shows that the queued one is the only one.
        row("late answer", "test.module.later", "{}", "{'late': true}");
        // Holds as long as no EnvData exists. describesTheApp() makes one and then gets the value
        // back.
        row("no app data", "test.module.envData", "{'value': 1}", "{'stored': false, 'value': false}");
    }

    void replies()
    {
        QFETCH(QString, method);
        QFETCH(QJsonObject, params);
        const PageDriver page = sharedPage();
        // Each call is made twice, once with a plain reply and once with an encoded one. Both must
        // decode to the same object and arrive exactly once.
        for (const bool base64 : {false, true}) {
            const QString callback = page.send(method, params, base64);
            QTEST(page.waitForReply(callback), "reply");
            QCOMPARE(page.replies(callback).size(), 1);
            // Tells the two forms apart: a plain reply is a JSON object, and base64 has no brace.
            QCOMPARE(page.replies(callback).first().startsWith('{'), !base64);
        }
    }

    // Besides empty, incomplete and wrongly cased names, these are functions that Qt could call by
    // name but a page must not. asyncCallDone() and onLogMessageReceived(), for example, are both
    // invoked by name elsewhere in these tests.
    void reachesOnlyScriptMethods_data()
    {
        QTest::addColumn<QString>("method");
        for (const char *method : {"", ".", "nothing", "builtin.nothing.info", "builtin.application.", "INFO",
                                   "invokeJs", "callbackToJS", "deleteLater", "onUserInfoChanged", "asyncCallDone",
                                   "info(KxWebViewJSContext&)", "builtin.event.onLogMessageReceived"}) {
            QTest::addRow("'%s'", method) << method;
        }
    }

    void reachesOnlyScriptMethods()
    {
        QFETCH(QString, method);
        const QJsonObject reply = sharedPage().call(method);
        QCOMPARE(reply["result"], false);
        // The reply also has to say why. Without this, a method that ran and failed would pass as
        // one that was not found.
        QVERIFY(reply["error_msg"].toString().startsWith("unknown method"));
    }

    void survivesMalformedCalls()
    {
        const PageDriver page = sharedPage();
        page.record("odd");
        // First come texts that are no call at all, among them 100000 nested brackets, a lone
        // surrogate and values that are not strings. Then two callbacks that are not plain
        // function names of the page. The last call has a number for its arguments and claims the
        // privileged origin for itself.
        page.evaluate(R"(
            for (const text of ['', '{', '[]', 'null', '7', '['.repeat(100000), '\0', '\ud800', undefined, null])
                velto.fromJSAsynCall(text);
            const send = call => velto.fromJSAsynCall(JSON.stringify(call));
            send({method: 'info', callback: 'window.ran = true'});
            send({method: 'info', callback: 'location'});
            send({method: 'test.module.echo', params: 7, callback: 'odd', __call_from_opensdk_api__: true});
        )");
        // This reply belongs to the last call, so the bridge still answers after all the others.
        // The number 7 counted as no arguments, and the page's own claim did not make it
        // privileged.
        QCOMPARE(page.waitForReply("odd"), json("{'local': true, 'privileged': false}"));
        // Would be "boolean" if the callback text had been run as script.
        QCOMPARE(page.evaluate("typeof ran"), "undefined");
    }

    void carriesAnyText()
    {
        const PageDriver page = sharedPage();
        // Each part would break one way of building a script: the quotes and the backslash end or
        // alter a literal, the line ends and the tag cut it off, %1 and %2 are place markers of
        // QString::arg(), and ${} is one of template literals. The nul is appended apart because
        // the constructor stops at the first one.
        const QString text = QString("\"');ran=1;//\\\n\r\u2028</script>%1%2${ran=1}\U0001F600") + QChar(0) + "end";
        QCOMPARE(page.call("test.module.echo", {{"text", text}})["text"].toString(), text);
        QCOMPARE(page.waitForReply(page.send("test.module.echo", {{"text", text}}, true))["text"].toString(), text);

        // Here the same text is the event's name, the name under which the replies are recorded,
        // and the data.
        QVERIFY(page.listen(text));
        page.call("builtin.event.broadcastEvent", {{"eventName", text}, {"data", text}});
        QCOMPARE(page.replies(text), QStringList{text});
        QCOMPARE(page.evaluate("typeof ran"), "undefined");

        const QString huge(5 * 1024 * 1024, 'x');
        // With QCOMPARE() a failure would have to format more than five million characters.
        QVERIFY(page.call("test.module.echo", {{"text", huge}})["text"] == huge);
    }

    void writesAnyTextAsAScriptLiteral_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("empty") << QString() << "\"\"";
        // Five control characters have a short escape; the others below U+0020 need the form with
        // four hex digits, as U+0000 and U+001F show.
        QTest::newRow("only escapes") << QString("\"\\\b\f\n\r\t") + QChar(0) + QChar(0x1f)
                                      << "\"\\\"\\\\\\b\\f\\n\\r\\t\\u0000\\u001f\"";
        // JSON allows these two characters bare in a string, but older JavaScript takes them for
        // line ends, which would break the literal.
        QTest::newRow("line separators between plain runs") << "a\u2028b\u2029c"
                                                            << "\"a\\u2028b\\u2029c\"";
        QTest::newRow("a pair") << "x\U0001F600y"
                                << "\"x\U0001F600y\"";
        // Half of a pair has no valid UTF-8 form, so it could not pass as plain text and is
        // escaped. The complete pair in the row before stays as it is.
        QTest::newRow("a lone high surrogate at the end") << QString("x") + QChar(0xd800) << "\"x\\ud800\"";
        QTest::newRow("a lone low surrogate first") << QString(QChar(0xdc00)) + "x"
                                                    << "\"\\udc00x\"";
        // U+1F600 is the pair D83D DE00. DBFF is followed by another high surrogate, so it is
        // alone and gets escaped, and the search for a pair has to start again at D83D.
        QTest::newRow("a high surrogate before a pair") << QString(QChar(0xdbff)) + "\U0001F600"
                                                        << "\"\\udbff\U0001F600\"";
    }

    void writesAnyTextAsAScriptLiteral()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(KxWebViewJsApiRunner::stringLiteral(text), literal);

        // The second half asks the page's own engine to read the literal. It returns the UTF-16
        // units as numbers, because a lone surrogate might not survive the way back as text: "x"
        // and D800 give "120,55296".
        QStringList units;
        for (const QChar unit : qAsConst(text))
            units << QString::number(unit.unicode());
        const QString script("(text => Array.from({length: text.length}, (_, i) => text.charCodeAt(i)).join())(%1)");
        QCOMPARE(sharedPage().evaluate(script.arg(literal)).toString(), units.join(','));
    }

    void writesRepliesAsTheJsonLibraryDoes_data()
    {
        // In single quotes, for double ones.
        QTest::addColumn<QByteArray>("reply");
        // The smallest signed and the largest unsigned 64-bit number. Neither fits the other type,
        // and a detour through double would lose the last digits of the second.
        QTest::newRow("scalars") << QByteArray("{'b': true, 'n': null, 'i': -9223372036854775808, "
                                               "'u': 18446744073709551615, 'z': 0, 'f': false}");
        // The later replacement of quotes also turns the escaped single quote into an escaped
        // double one, so this row covers that escape too.
        QTest::newRow("escapes and other text") << QByteArray(
            "{'t': '\\'\\\\\\/\\b\\f\\n\\r\\t\\u0000\\u001f\\u007f \xc3\xa9 \\u2028 \xf0\x9f\x98\x80 </script>', "
            "'\\u0001': ''}");
        // The library keeps the members of an object sorted by key, so the output has another
        // order than this input.
        QTest::newRow("nesting, empty and out of order")
            << QByteArray("{'z': [], 'a': {}, 'm': [1, [2, {'y': 1, 'x': [true]}], 's'], '': {'': null}}");
        QTest::newRow("a real number anywhere") << QByteArray("{'a': [1, {'b': 0.1}], 'c': 1e300, 'd': 'x'}");
        // A key handled as a C string would end at the nul, and the two members would become one.
        QTest::newRow("a key with a nul") << QByteArray("{'a\\u0000b': 1, 'a': 2}");
    }

    void writesRepliesAsTheJsonLibraryDoes()
    {
        QFETCH(QByteArray, reply);
        reply.replace('\'', '"');
        KxWebViewJSContext context;
        Json::CharReaderBuilder reader;
        std::string error;
        const std::unique_ptr<Json::CharReader> parser(reader.newCharReader());
        // Parsed straight into the context, so that both writers start from the very same value.
        QVERIFY(parser->parse(reply.cbegin(), reply.cend(), &context.result(), &error));

        Json::StreamWriterBuilder writer;
        // No indentation puts everything on one line, and emitUTF8 keeps other text than ASCII as
        // it is instead of escaping it.
        writer["indentation"] = "";
        writer["emitUTF8"] = true;
        const std::string expected = Json::writeString(writer, context.result());
        QCOMPARE(context.resultText(), QString::fromStdString(expected));
    }

    void describesTheApp()
    {
        const PageDriver page = sharedPage();
        const QJsonObject info = page.call("builtin.application.info");
        QCOMPARE(info["veltoChannel"], "test");
        QVERIFY(info["result"].toBool() && !info["veltoVersion"].toString().isEmpty());

        m_app->window()->activateWindow();
        QTRY_COMPARE(page.call("builtin.application.isActive")["result"], true);
        // A child dialog of the app's window takes the activation, and the app then counts as
        // inactive. Activation goes through the window system, which is why both comparisons are
        // repeated until they hold.
        QDialog other(m_app->window());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_COMPARE(page.call("builtin.application.isActive")["result"], false);

        // Has to live until the call below has returned, since it is what holds the value.
        const EnvData data(m_app->window());
        QCOMPARE(page.call("test.module.envData", {{"value", "v"}}), json("{'stored': true, 'value': 'v'}"));
    }

    void keepsValuesButNoDebugAddress()
    {
        const PageDriver page = sharedPage();
        QCOMPARE(page.call("builtin.utility.setRegValue", {{"key", "count"}, {"value", 12}})["result"], true);
        // Written as a number and read back as text.
        QCOMPARE(page.call("builtin.utility.getRegValue", {{"key", "count"}})["value"], "12");

        for (const char *key : {"DebugUrl", "Debug_Url", "/DebugUrl", "DebugUrl//", "\\Debug_Url\\", "debugurl"})
            QCOMPARE(page.call("builtin.utility.setRegValue", {{"key", key}, {"value", "x"}})["result"], false);
        // The replies alone would not show a key that was refused but written all the same. The
        // search ignores case and finds each of the spellings above.
        QVERIFY(!TestHome::current().read("plugins.ini").toLower().contains("debug"));
    }

    void opensAddressesAndPostsTelemetry()
    {
        const PageDriver page = sharedPage();
        QCOMPARE(page.call("builtin.utility.openUrl", {{"url", "https://a.example/x"}})["result"], true);
        QCOMPARE(page.call("builtin.utility.openServiceCenterFeedbackUrl")["result"], true);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0], QUrl("https://a.example/x"));
        // The host is the one set in initTestCase(), and 77 is the product ID from the metadata in
        // sharedPage().
        QVERIFY2(m_opened[1].host() == "help.example" && m_opened[1].query().contains("=77"),
                 qPrintable(m_opened[1].toString()));

        QCOMPARE(page.call("builtin.dc.collect", json("{'event': 'e', 'params': {'a': 1, 'b': {'c': 2}}}"))["result"],
                 true);
        const TelemetryFields fields = TestHome::current().telemetry("e").value(0);
        QCOMPARE(fields.value("a"), "1");
        // An object is no value for a telemetry field: the field is sent, but empty. The default
        // "missing" tells that apart from a field that is absent.
        QCOMPARE(fields.value("b", "missing"), "");
    }

    void opensAFile()
    {
        const PageDriver page = sharedPage();
        const TestHome &home = TestHome::current();
        const QString path = home.write("files/note.txt", "abc");
        // Sparse: they take no room. The first is just too large for a reply, the second larger than any can hold.
        for (const auto &[name, size] :
             {std::pair{"over.bin", (Q_INT64_C(16) << 20) + 1}, {"huge.bin", Q_INT64_C(2200) << 20}})
            QVERIFY(QFile(home.write(QString("files/") + name, {})).resize(size));
        // Opening it would wait for a writer, for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(home.path("files/pipe")), 0600), 0);
        // The title tells the dialogs apart. One without "Choose ", as the call without arguments
        // opens it, is cancelled and must give a plain false.
        const FileDialogUser user([&](QFileDialog *dialog) {
            if (!dialog->windowTitle().startsWith("Choose "))
                return dialog->reject();
            // "Choose note.txt" gives "note.txt", so the title carries the file's name from
            // choose() to here.
            const QString name = dialog->windowTitle().mid(int(qstrlen("Choose ")));
            dialog->selectFile(dialog->directory().filePath(name));
            dialog->findChild<QWidget *>("fileNameEdit")->setProperty("text", name);
            // accept() is protected in QFileDialog and public in QDialog. It is virtual, so the
            // file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        const auto choose = [&](const QString &name) {
            return page.call("builtin.application.open",
                             {{"title", "Choose " + name}, {"path", QFileInfo(path).path()}});
        };

        // The content is "abc" in base64, and the size counts the three bytes of the file, not the
        // four characters of the encoded text.
        QJsonObject expected =
            json("{'content': 'YWJj', 'size': 3, 'md5': '900150983cd24fb0d6963f7d28e17f72', 'result': true}");
        expected["filepath"] = path;
        QCOMPARE(choose("note.txt"), expected);
        QCOMPARE(page.call("builtin.application.open"), json("{'result': false}"));
        for (const char *name : {"over.bin", "huge.bin"})
            QCOMPARE(choose(name), json("{'result': false, 'error_msg': 'the file is larger than 16 MiB'}"));
        QCOMPARE(choose("pipe"), json("{'result': false, 'error_msg': 'not a regular file'}"));
        // The same file once more, to show that the refused ones left nothing behind that spoils
        // the next call.
        QCOMPARE(choose("note.txt"), expected);
    }

    void putsAFile()
    {
        const PageDriver page = sharedPage();
        LocalServices services;
        services.answer("/store", "kept");
        services.answer("/full", "no room", 507);
        const QString path = TestHome::current().write("files/upload.bin", "payload");
        // The whole address is percent-encoded here, and the call for "/full" below passes a plain
        // one, so both forms are covered.
        const QString url = QUrl::toPercentEncoding(services.url("/store"));

        // In turn: nothing at all, no file, a file that does not exist, a directory, and a target
        // that is itself a local file.
        for (const QJsonObject &params :
             {QJsonObject(), QJsonObject{{"url", url}}, QJsonObject{{"url", url}, {"fileName", path + ".gone"}},
              QJsonObject{{"url", url}, {"fileName", QFileInfo(path).path()}},
              QJsonObject{{"url", "file://" + path + ".copy"}, {"fileName", path}}}) {
            QCOMPARE(page.call("httpPutFile", params)["result"], false);
        }
        // A false result is not enough: no request may have gone out, and no copy may lie on the
        // disk.
        QVERIFY(services.requests().isEmpty() && !QFile::exists(path + ".copy"));

        // The second value holds a line break. Sent as it is, it would put a further header into
        // the request.
        const QJsonObject headers{{"X-Tag", "t"}, {"X-Bad", "a\r\nX-Injected: 1"}};
        QCOMPARE(page.call("httpPutFile", {{"url", url}, {"fileName", path}, {"headers", headers}}),
                 json("{'result': true, 'status': 200, 'response': 'kept'}"));
        const LocalServices::Request request = services.requests().value(0);
        QCOMPARE(request.method + ' ' + request.body + ' ' + request.headers["x-tag"], "PUT payload t");
        QVERIFY(!request.headers.contains("x-injected"));

        // An answer with an error status is a failure, yet the page still learns the status. The
        // transfer itself worked.
        const QJsonObject refused = page.call("httpPutFile", {{"url", services.url("/full")}, {"fileName", path}});
        QVERIFY(refused["result"] == false && refused["status"] == 507);
    }

    void putsToAServerThatMisbehaves_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("leastMs");
        // Less the 5 % by which Qt's coarse timers may fire early.
        QTest::newRow("stalls") << QByteArray() << "the transfer timed out: nothing was sent or received for 30 s"
                                << KDownloadMgr::StalledTransferMs * 19 / 20;
        // Both the promised length and the 17 MiB that are really sent exceed the limit of 16 MiB.
        // This answer comes at once, hence no least time in its row.
        const QByteArray flood = "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\n" + QByteArray(17 << 20, 'x');
        QTest::newRow("floods") << flood << "the response is larger than 16 MiB" << 0;
    }

    void putsToAServerThatMisbehaves()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        QFETCH(int, leastMs);
        const PageDriver page = sharedPage();
        // Accepts, and then answers at once or never, whatever it is sent.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // For the row "stalls" the answer is empty, so nothing is written and the connection just
        // stays open.
        connect(&server, &QTcpServer::newConnection, &server, [&] { server.nextPendingConnection()->write(answer); });
        const QString url = QString("http://127.0.0.1:%1/store").arg(server.serverPort());
        const QString path = TestHome::current().write("files/upload.bin", "payload");

        QElapsedTimer clock;
        clock.start();
        const QString callback = page.send("httpPutFile", {{"url", url}, {"fileName", path}});
        // Half as long again as the transfer may stall: 45 s for the 30 s that the message names.
        // send() does not wait for the reply, which leaves the waiting to this line.
        QTRY_VERIFY_WITH_TIMEOUT(!page.replies(callback).isEmpty(), KDownloadMgr::StalledTransferMs * 3 / 2);
        // Shows that the transfer was given its full time and did not fail for some earlier
        // reason.
        QVERIFY(clock.elapsed() >= leastMs);
        const QJsonObject reply = page.waitForReply(callback);
        QCOMPARE(reply["result"], false);
        QCOMPARE(reply["error_msg"], error);
        // The page's calls still work after the broken transfer.
        QCOMPARE(page.call("builtin.application.info")["result"], true);
    }

    void managesListeners()
    {
        const PageDriver page = sharedPage();
        // Three registrations for one event: a plain one, one that wants base64, and one that
        // names no function.
        QVERIFY(page.listen("own"));
        page.waitForReply(
            page.send("builtin.event.addEventListener", {{"eventName", "own"}, {"callbackName", "own"}}, true));
        page.call("builtin.event.addEventListener", {{"eventName", "own"}});
        page.call("builtin.event.broadcastEvent", {{"eventName", "own"}, {"data", "abc"}});
        // The later registration is served first, so the encoded text precedes the plain one. The
        // third has no function to call and adds nothing.
        QCOMPARE(page.replies("own"), QStringList({"YWJj", "abc"}));

        // The one without a function is counted as well. After this the broadcast finds nobody,
        // and the two earlier replies remain the only ones.
        QCOMPARE(page.call("builtin.event.removeEventListener", {{"eventName", "own"}})["removedCount"], 3);
        page.call("builtin.event.broadcastEvent", {{"eventName", "own"}});
        QCOMPARE(page.replies("own").size(), 2);
    }

    // The event names are an interface to the pages, the mixed "buildin" and "builtin" included,
    // and must match letter for letter.
    void relaysBusEvents_data()
    {
        QTest::addColumn<QString>("busEvent");
        QTest::addColumn<QJsonObject>("args");
        QTest::addColumn<QString>("pageEvent");
        QTest::addColumn<QString>("payload");
        const auto row = [](const char *bus, const char *args, const char *page, QString payload) {
            QTest::addRow("%s %s", bus, args) << bus << json(args) << page << payload.replace('\'', '"');
        };
        row("SecondInstance", "{'args': 'a'}", "buildin.event.secondinstance", "a");
        row("ActionClicked", "{'name': 'n'}", "buildin.event.customaction", "n");
        row("MenuClicked", "{'name': 'n'}", "buildin.event.custommenu", "n");
        row("WebAppNewRoute", "{'args': '/r'}", "builtin.event.approute", "/r");
        row("Container_Actived", "{'args': 'a'}", "builtin.event.appactived", "a");
        row("Container_DeActived", "{'args': 'a'}", "builtin.event.appdeactived", "a");
        row("buildin.event.documentActive", "{'activeDoc': 'd'}", "buildin.event.documentActive", "d");
        // A value that the event lacks reaches the page as false and is not left out.
        row("buildin.event.panel.active", "{}", "buildin.event.panel.active", "{'show':false}");
        // The number 1 becomes a true boolean. In the next row there is only a reason, and no
        // result is made up for it.
        row("ApplePayFinished", "{'result': 1}", "builtin.event.applepayfinished", "{'result':true}");
        row("ApplePayFinished", "{'reason': 'r'}", "builtin.event.applepayfinished", "{'reason':'r'}");
        // A bus event without a row of its own is passed on under the name in its "event"
        // argument, with all its arguments as the data.
        row("Anything", "{'event': 'wanted'}", "wanted", "{'event':'wanted'}");
    }

    void relaysBusEvents()
    {
        QFETCH(QString, busEvent);
        QFETCH(QJsonObject, args);
        QFETCH(QString, pageEvent);
        QFETCH(QString, payload);
        const PageDriver page = sharedPage();
        QVERIFY(page.listen(pageEvent));
        m_app->env()->transferEvent(busEvent, args.toVariantMap());
        // Counts just this payload, because rows can share a page event:
        // "builtin.event.applepayfinished" occurs twice, and the page stays the same.
        QCOMPARE(page.replies(pageEvent).count(payload), 1);
        // Otherwise the next row with this event would add a second listener, and its payload
        // would arrive twice.
        page.call("builtin.event.removeEventListener", {{"eventName", pageEvent}});
    }

    void raisesOtherEvents()
    {
        const PageDriver page = sharedPage();
        const auto got = [&](const QString &name) { return page.replies("builtin.event." + name); };
        for (const char *name : {"skinchanged", "dragenter", "appshow", "log", "login", "logout", "userinfochanged",
                                 "privilegechanged", "upgradenject", "memberchanged"}) {
            QVERIFY(page.listen(QString("builtin.event.") + name));
        }

        QVERIFY(KFrameworkEnv::instance().getSkin()->switchSkin("dark", false));
        QTRY_COMPARE(got("skinchanged"), QStringList{R"({"skin":"dark"})"});

        m_app->env()->notifyAppShow({{"from", "test"}});
        QCOMPARE(got("appshow"), QStringList{R"({"code":0,"from":"test"})"});

        QMimeData files;
        // One of the three is not a local file and must be missing from the list that the page
        // gets.
        files.setUrls({QUrl::fromLocalFile("/a.txt"), QUrl("https://a.example"), QUrl::fromLocalFile("/b.txt")});
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &files, Qt::LeftButton, {});
        QDragLeaveEvent leave;
        // Sent to the widget that takes the input for the page, not to the page's outer widget.
        // The leave event ends the drag that the first one began.
        QApplication::sendEvent(page.page()->focusProxy(), &enter);
        QApplication::sendEvent(page.page()->focusProxy(), &leave);
        QCOMPARE(got("dragenter"), QStringList{"[\n\t\"/a.txt\",\n\t\"/b.txt\"\n]\n"});

        KVeyJsApi *root = m_app->env()->api();
        // Called by name through Qt, as a page can't reach it. The text is sent as base64 of its
        // UTF-8 form, where "é" takes two bytes.
        QMetaObject::invokeMethod(root->findChild<KVeyJsApi_Event *>(), "onLogMessageReceived", Q_ARG(int, 2),
                                  Q_ARG(QString, "é"));
        QCOMPARE(got("log"), QStringList{R"({"message":"w6k=","type":2})"});

        QMetaObject::invokeMethod(root, "onMemberInfoChanged");
        QCOMPARE(got("memberchanged"), QStringList{""});
        emit KAccountWraper::instance()->UpgradWndEnject();
        QCOMPARE(got("upgradenject"), QStringList{""});

        // Stands for another process that changes the accounts. The app takes notice of the file
        // some time later, so the checks that follow have to wait.
        const auto signIn = [](const char *accounts) {
            TestHome::current().writeJson("accounts.json", json(accounts));
        };
        signIn("{'current': '1', 'users': [{'id': '1', 'name': 'A'}]}");
        QTRY_COMPARE(got("login").value(0), R"({"code":0})");
        // The same user with another name, a membership and a privilege. This must count as a
        // change of the user and not as a logout, which is checked before the real one below.
        signIn("{'current': '1', 'users': [{'id': '1', 'name': 'B', 'memberIds': [12], 'privileges': {'p': {'value': "
               "1}}}]}");
        QTRY_VERIFY(!got("userinfochanged").isEmpty() && !got("privilegechanged").isEmpty());
        QVERIFY(got("logout").isEmpty());
        signIn("{'users': []}");
        QTRY_COMPARE(got("logout").value(0), R"({"code":0})");
    }

    void deliversToNativeListeners()
    {
        const PageDriver page = sharedPage();
        QVERIFY(page.listen("both"));
        KVeyJsApi *root = m_app->env()->api();
        RecordingSink sink;
        // The sink is a local variable and the root outlives it. The guard is declared after the
        // sink and so runs before its end, on a failed check too.
        const auto forget = qScopeGuard([&] { root->initJsObj(nullptr); });
        KJSVariant callback, error;

        // Registered before the sink is in place. Such an entry does not carry over, so the same
        // browser has to register again in the loop below.
        root->addEventListener("both", {1, 1}, callback, error);
        root->initJsObj(&sink);
        QVERIFY(!root->isEventListenerAdded("both"));
        for (const int browserId : {1, 2, 2})
            root->addEventListener("both", {browserId, 1}, callback, error);

        // Meant for browser 2 alone: its two entries get it as a posted event, while browser 1 and
        // the page get nothing.
        root->dispatchEvent("both", "only native", 2);
        // Browser 1 is removed at the first delivery of the broadcast. It is served last and still
        // gets its event, so a removal in the middle does not shorten the round.
        sink.listener = [&] { root->removeEventListener("both", {1, 1}, callback, error); };
        root->broadcastEvent("both", "x");
        // Each registration is an entry of its own, the second one of browser 2 included.
        QCOMPARE(sink.deliveries, QStringList({"later2", "later2", "now2", "now2", "now1"}));
        // A native listener gets the data wrapped with a status; the page gets the bare "x".
        QCOMPARE(QJsonDocument::fromJson(sink.payload.toUtf8()).object(), json("{'callstatus': 'ok', 'result': 'x'}"));
        QCOMPARE(page.replies("both"), QStringList{"x"});
        QVERIFY(!root->isEventListenerAdded("both"));
    }

    void pageDecidesAboutClosing()
    {
        const PageDriver page = sharedPage();
        // Nothing could answer for a page that named no function, so neither the close nor the menu waits for it.
        for (const char *event : {"builtin.event.queryclose", "AboutClicked"})
            page.call("builtin.event.addEventListener", {{"eventName", event}});
        QVERIFY(m_app->env()->queryClose({}));
        const EventProbe about(m_app->env(), "AboutClicked");
        m_app->env()->transferEvent("ContainerEvent", {{"event", "AboutClicked"}, {"name", "about"}});
        QCOMPARE(about.count(), 1);

        QVERIFY(page.listen("builtin.event.queryclose"));
        // Now a function is there to answer, so the close is held back and the page is asked
        // instead.
        QVERIFY(!m_app->env()->queryClose({}));
        QCOMPARE(page.replies("builtin.event.queryclose"), QStringList{R"({"code":0})"});
        // The page still listens for the close, but its own quit is not held back by that.
        page.send("builtin.application.quit");
        QTRY_VERIFY(!m_app->window());
        // The window is gone, so the shared app can't serve further cases.
        m_app.reset();
    }

    void answersTheFirstScriptOfAPage()
    {
        m_app.reset();
        // The calls are made while the page is still loading. The first "trace" comes before any
        // "init" and must fail, not get lost; after "init" the same call succeeds. The replies
        // have to keep the order of the calls.
        const RunningApp app(TestPackage("early").web(R"(<script>
            var seen = [];
            function note(text) { seen.push(JSON.parse(text).result); }
            for (const method of ["builtin.event.trace", "init", "builtin.event.trace"])
                velto.fromJSAsynCall(JSON.stringify({method, callback: "note"}));
        </script>)"));
        QVERIFY(PageDriver(app).waitFor("seen.join() === 'false,true,true'"));
    }

    void choosesAVersion_data()
    {
        QTest::addColumn<QJsonObject>("wanted");
        QTest::addColumn<QString>("version");
        QTest::newRow("none wanted") << QJsonObject() << "3_0";
        // The module registers this version as "1.0", and it is found as "1_0". A wish written
        // with a dot is not converted, so the last row finds no match and gets the version that is
        // taken without a wish.
        QTest::newRow("first") << json("{'test.module': '1_0'}") << "1.0";
        QTest::newRow("middle") << json("{'test.module': '2_0'}") << "2_0";
        QTest::newRow("dots match nothing") << json("{'test.module': '1.0'}") << "3_0";
    }

    void choosesAVersion()
    {
        QFETCH(QJsonObject, wanted);
        m_app.reset();
        // The wanted version is part of the app's metadata, so each row needs a launch of its own.
        const RunningApp app(appWithModule("versions").meta({{"api_version", wanted}}));
        const PageDriver page(app);
        QVERIFY(page.init());
        QTEST(page.call("test.module.version")["version"].toString(), "version");
    }

    void comparesProfiles()
    {
        // An empty version equals 1.0, here even with different second arguments, but it does not
        // equal 2.0. Between two versions that are given, the second argument counts too.
        QVERIFY(KVeyJsApiProfile("1.0", "a") == KVeyJsApiProfile("", "b"));
        QVERIFY(!(KVeyJsApiProfile("2.0", "a") == KVeyJsApiProfile("", "a")));
        QVERIFY(!(KVeyJsApiProfile("1_0", "a") == KVeyJsApiProfile("1_0", "b")));
    }

    void survivesClosingDuringACall()
    {
        const PageDriver page = sharedPage();
        const FileDialogUser user([&](QFileDialog *dialog) {
            // The dialog may be destroyed together with the window. If it is not, it has to be
            // rejected, so that its event loop ends and the call can return.
            const QPointer guard(dialog);
            // This happens inside the dialog's event loop, so the script API goes away while one
            // of its methods is still on the stack.
            delete m_app->window();
            if (guard)
                guard->reject();
        });
        // Sent without waiting, as the page that should get the reply is deleted during the call.
        page.send("builtin.application.open");
        QTRY_VERIFY(!m_app->window());
        m_app.reset();
        QCOMPARE(TestHome::current().telemetry("vas_vortal_jsapi_eventloop", "method"),
                 QStringList{"builtin.application.open"});
        // The text must equal the message of the destructor letter for letter, the spelling of
        // "handingMethod" included.
        QVERIFY(TestHome::current().log().contains("[KVeyJsApi::~KVeyJsApi] Destroy root jsobj while executing jsapi! "
                                                   "handingMethod: builtin.application.open"));
    }

    void headlessRootsOutliveTheirApp()
    {
        RunningApp app(TestPackage("native").native());
        QCOMPARE(KVeyJsApi::create(nullptr), nullptr);
        // Without a function for the replies, an app has one root, and a second call returns the
        // same one.
        QCOMPARE(KVeyJsApi::create(app.env()), KVeyJsApi::create(app.env()));

        QStringList called;
        // With a function the root has no page. A reply calls the function with the callback's
        // name, here "ready".
        const std::unique_ptr<KVeyJsApi> root(
            KVeyJsApi::create(app.env(), [&](const QString &name, auto *) { called << name; }));
        // Taken from its parent, so that the end of the app does not delete what the unique_ptr
        // owns.
        root->setParent(nullptr);
        root->fromJSAsynCall(R"({"method": "init", "callback": "ready"})");
        QCOMPARE(called, QStringList{"ready"});
        QVERIFY(!root->isLocalPage());

        app.end();
        for (const char *method : {"dc.collect", "utility.setRegValue", "utility.getRegValue", "application.isActive",
                                   "utility.openServiceCenterFeedbackUrl", "application.quit"}) {
            KxWebViewJSContext context;
            // True says that the method was found and run, not that it succeeded. With the app
            // gone, each of them has to report false in its result instead of using what no longer
            // exists.
            QVERIFY(root->handleMethod(QString("builtin.") + method, context, false));
            QVERIFY2(!context.result()["result"].asBool(), method);
        }
    }
};

QUORVANE_TEST_MAIN(TestPageScripts)
#include "tst_pagescripts.moc"

#include "support/controltext.h"
#include "support/localservices.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include "vorn/config/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int MiB = 1024 * 1024;

/// A page that stores each value of the steps in turn, then reads each key, and tells the services all the replies to
/// the stores, and the length of each value that it read.
constexpr auto StoringPage = R"html(<meta charset="utf-8"><script>
    const steps = %1;
    let calls = 0;
    const call = (method, params) => new Promise(resolve => {
        const callback = `reply${++calls}`;
        window[callback] = text => resolve(JSON.parse(text));
        velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
    });
    (async () => {
        await call("init", {});
        const stored = [];
        for (const [key, length, unit] of steps)
            stored.push(await call("builtin.utility.setRegValue", {key, value: unit.repeat(length)}));
        const lengths = {};
        for (const [key] of steps)
            lengths[key] = (await call("builtin.utility.getRegValue", {key})).value.length;
        new Image().src = "%2?reply=" + encodeURIComponent(JSON.stringify({stored, lengths}));
    })();
</script>)html";

/// A page that writes each text to its console, twice, and posts it as a telemetry field, and then tells the services.
constexpr auto LoggingPage = R"html(<meta charset="utf-8"><script>
    const texts = %1;
    const fields = {};
    texts.forEach((text, index) => {
        console.log(`entry ${index}: ${text}`);
        console.error(`error ${index}: ${text}`);
        fields[`entry${index}`] = text;
    });
    const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
    function done() { new Image().src = "%2"; }
    call("init", {}, "");
    call("builtin.dc.collect", {event: "pagetexts", params: fields}, "done");
</script>)html";

/// One value that a page stores, and what becomes of it.
struct Step
{
    const char *key;
    int length;
    const char16_t *unit;
    const char *refusal; ///< a text of the reason; null when the value is stored
};

struct ValuesCase
{
    const char *name;
    int storedBefore; ///< the length of a value that an earlier version stored under "notes"; 0 for none
    QVector<Step> steps;
};

const QVector<ValuesCase> &valuesCases()
{
    static const QVector<ValuesCase> table = {
        {"1 MiB, as the notes take it", 0, {{"notes", MiB, u"n", nullptr}}},
        {"a byte over 1 MiB", 0, {{"notes", MiB + 1, u"n", "a value may take at most 1 MiB"}}},
        {"over 1 MiB in UTF-8 alone", 0, {{"notes", MiB / 2 + 1, u"é", "a value may take at most 1 MiB"}}},
        {"a key replaced counts once",
         0,
         {{"notes", MiB, u"n", nullptr}, {"notes", MiB, u"n", nullptr}, {"draft", MiB - 64, u"n", nullptr}}},
        {"many values past 2 MiB",
         0,
         {{"a", MiB - 1, u"n", nullptr},
          {"b", MiB - 1, u"n", nullptr},
          {"c", 3, u"n", "an app may keep at most 2 MiB of values"}}},
        {"an oversized value of old takes no other",
         3 * MiB,
         {{"draft", 1, u"n", "an app may keep at most 2 MiB of values"}, {"notes", 10, u"n", nullptr}}},
    };
    return table;
}

QByteArray stepsJson(const QVector<Step> &steps)
{
    QJsonArray array;
    for (const Step &step : steps)
        array.append(QJsonArray{step.key, step.length, QString::fromUtf16(step.unit)});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray textsJson()
{
    QJsonArray texts;
    for (const ControlText &control : controlTexts())
        texts.append(control.text);
    return QJsonDocument(texts).toJson(QJsonDocument::Compact);
}

} // namespace

/// What a page hands over is bounded, and harmless where it is written down.
class TestPageInput : public QObject
{
    Q_OBJECT

private slots:
    void aPageKeepsValuesWithinTheirBounds_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < valuesCases().size(); ++index)
            QTest::newRow(valuesCases().at(index).name) << index;
    }
    void aPageKeepsValuesWithinTheirBounds()
    {
        QFETCH(int, index);
        const ValuesCase &row = valuesCases().at(index);
        const TestHome home;
        LocalServices services;
        if (row.storedBefore)
            home.write("plugins.ini", "[keeper]\nnotes=" + QByteArray(row.storedBefore, 'o') + '\n');
        TestPackage("keeper").web(QString(StoringPage).arg(stepsJson(row.steps), services.url("/heard")).toUtf8());
        const QByteArray before = home.read("plugins.ini");

        LauncherProcess launcher({"open", "keeper"});
        QVERIFY(waitUntil([&] { return !services.requests("/heard").isEmpty(); }));
        const QJsonObject heard =
            QJsonDocument::fromJson(services.requests("/heard").first().query("reply").toUtf8()).object();
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);

        QMap<QString, int> expected;
        if (row.storedBefore)
            expected["notes"] = row.storedBefore;
        bool anyStored = false;
        for (int step = 0; step < row.steps.size(); ++step) {
            const Step &given = row.steps.at(step);
            const QJsonObject reply = heard["stored"].toArray().at(step).toObject();
            QCOMPARE(reply["result"].toBool(), !given.refusal);
            if (given.refusal) {
                QVERIFY2(reply["error_msg"].toString().startsWith(given.refusal),
                         qPrintable(reply["error_msg"].toString()));
                expected.insert(given.key, expected.value(given.key));
            } else {
                expected[given.key] = given.length;
                anyStored = true;
            }
        }
        for (auto key = expected.begin(); key != expected.end(); ++key)
            QCOMPARE(heard["lengths"][key.key()].toInt(), key.value());
        if (!anyStored)
            QCOMPARE(home.read("plugins.ini"), before);
        else if (row.storedBefore)
            QVERIFY(home.read("plugins.ini").size() < row.storedBefore);
    }

    /// Every control that a page writes to its console or posts stands in the host's log, on stderr and in the
    /// telemetry as an escape, and the telemetry still holds the page's very text.
    void aPageWritesNoControlIntoTheRecords()
    {
        const TestHome home;
        LocalServices services;
        TestPackage("talker").web(QString(LoggingPage).arg(textsJson(), services.url("/heard")).toUtf8());

        LauncherProcess launcher({"open", "talker"});
        const QString last = QString("error %1: ").arg(controlTexts().size() - 1) + controlTexts().last().shown;
        QVERIFY(waitUntil([&] { return !services.requests("/heard").isEmpty() && home.log().contains(last); }));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        const QByteArray output = launcher.readAllStandardError();

        const TelemetryFields posted = home.telemetry("pagetexts").value(0);
        for (const char *record : {"logs/host.log", "telemetry.jsonl"})
            QVERIFY2(rawControlIn(home.read(record)).isEmpty(),
                     qPrintable(record + (": " + rawControlIn(home.read(record)))));
        QVERIFY2(rawControlIn(output).isEmpty(), qPrintable("stderr: " + rawControlIn(output)));
        for (int index = 0; index < controlTexts().size(); ++index) {
            const ControlText &control = controlTexts().at(index);
            // The engine ends a message of the console at a NUL.
            const QString shown = control.shown.section("\\u0000", 0, 0);
            for (const char *form : {"entry %1: ", "error %1: "})
                QVERIFY2(home.log().contains(QString(form).arg(index) + shown), control.name);
            QVERIFY2(QString::fromUtf8(output).contains(QString("error %1: ").arg(index) + shown), control.name);
            QCOMPARE(posted.value(QString("entry%1").arg(index)), control.text);
        }
    }

    /// A name from the command line that the launcher quotes in its one line of failure.
    void aQuotedNameWritesNoControlToStderr_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < controlTexts().size(); ++index)
            QTest::newRow(controlTexts().at(index).name) << index;
    }
    void aQuotedNameWritesNoControlToStderr()
    {
        QFETCH(int, index);
        const ControlText &control = controlTexts().at(index);
        if (control.text.contains(QChar(0)))
            QSKIP("a command line cannot hold NUL");
        LauncherProcess launcher({"open", "/nowhere/" + control.text});
        QCOMPARE(launcher.waitForExitCode(), 1);
        const QByteArray output = launcher.readAllStandardError();
        QVERIFY2(rawControlIn(output).isEmpty(), qPrintable(rawControlIn(output)));
        QVERIFY2(QString::fromUtf8(output).contains("/nowhere/" + control.shown), output.constData());
    }
};

QUORVANE_TEST_MAIN(TestPageInput)
#include "tst_pageinput.moc"

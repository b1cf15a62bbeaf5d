// An app that writes its launches, and its end, to the telemetry file, where a test in another process can read them.
// Each event lists the type of each of its values under "types".
// With "/refuse=1" it refuses every close; with "/hang=1" its Destroy never returns. With "/gate=<file>" its
// Initialize, with "/viewgate=<file>" its CreateClientWidget, with "/apigate=<file>" its script API factory and with
// "/pagegate=<file>" its InjeceJsProivder, after a load of its page, runs events until that file is there. A later
// launch with "/translate=<context>|<text>" has it tell, as "translated", how the text reads in its process.

#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/telemetry/kdcinfoc.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>

#include <unistd.h>

class KVeyJsApi;

namespace {

void relay(const QString &event, const QVariantMap &values)
{
    TelemetryFields fields{{"pid", QString::number(QCoreApplication::applicationPid())}};
    QStringList types;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        fields.insert(it.key(), it.value().toString());
        types << it.key() + ':' + it.value().typeName();
    }
    if (!types.isEmpty())
        fields.insert("types", types.join(' '));
    KDcInfoC::instance()->postGeneralEvent(event, fields);
}

QVariantMap launchOf(const QVariantMap &event)
{
    return QJsonDocument::fromJson(event.value("args").toString().toUtf8()).toVariant().toMap();
}

} // namespace

class Relay : public QObject
{
    Q_OBJECT

public:
    Relay(AppFrameWork::IKAppAdapter *app, bool refuses)
        : QObject(qApp)
        , m_app(app)
        , m_refuses(refuses)
    {
    }

private slots:
    void onSecondInstance(const QVariantMap &event)
    {
        const QVariantMap launch = launchOf(event);
        relay("second", launch);
        if (const QStringList asked = launch.value("translate").toString().split('|'); asked.size() == 2)
            relay("translated", {{"text", QCoreApplication::translate(asked[0].toUtf8().constData(),
                                                                      asked[1].toUtf8().constData())}});
    }
    void onNewSource(const QVariantMap &event) { relay("newSource", launchOf(event)); }

    void onQueryClose(const QVariantMap &)
    {
        relay("askedToClose", {});
        if (!m_refuses)
            m_app->getAppContianer()->answerQueryClose(true);
    }

private:
    AppFrameWork::IKAppAdapter *const m_app;
    const bool m_refuses;
};

static bool hangsInDestroy = false;
static AppFrameWork::IKAppAdapter *adapter = nullptr;

/// A slow step: events flow until the test makes the file that the launch parameter \a name gives.
static void waitAtGate(const char *name, const QString &event)
{
    if (const QString gate = adapter->getAppStartInfo().params.value(name).toString(); !gate.isEmpty()) {
        relay(event, {});
        while (!QFile::exists(gate))
            QCoreApplication::processEvents();
    }
}

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *app, const QVariantMap &)
{
    // Nothing is subscribed to while it waits.
    adapter = app;
    waitAtGate("gate", "starting");

    const AppFrameWork::AppStartInfo &info = app->getAppStartInfo();
    const bool refuses = info.params.value("refuse").toBool();
    hangsInDestroy = info.params.value("hang").toBool();
    auto *receiver = new Relay(app, refuses);
    app->registEventsHandler("SecondInstance", receiver, "onSecondInstance");
    app->registEventsHandler("AppFramework_App_UpdateLaunchSrc", receiver, "onNewSource");
    if (info.appId == "floating" || refuses)
        app->registEventsHandler("QueryClose", receiver, "onQueryClose");
    QVariantMap values = info.params;
    values.insert({{"id", info.appId}, {"source", info.src}, {"files", info.files.join(';')}});
    relay("started", values);
    return true;
}

extern "C" Q_DECL_EXPORT void Destroy(const QVariantMap &)
{
    relay("destroyed", {});
    while (hangsInDestroy)
        ::pause();
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    // The adapter still leads to the app's start, whatever became of its window meanwhile.
    waitAtGate("viewgate", "showing");
    return new QLabel(adapter->getAppStartInfo().appId, parent);
}

extern "C" Q_DECL_EXPORT void apifactory_creater(KVeyJsApi *)
{
    waitAtGate("apigate", "addingHandlers");
}

extern "C" Q_DECL_EXPORT QString InjeceJsProivder(const QVariantMap &)
{
    waitAtGate("pagegate", "injecting");
    return {};
}

#include "relayapp.moc"

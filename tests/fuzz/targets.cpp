#include "targets.h"

#include "infrastructure/process/kcmdlineparser.h"
#include "infrastructure/process/kfrmipcserver.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "jsapi/kveyjsapi.h"
#include "opensdk/auth/vavarezoauthmanager.h"
#include "support/localservices.h"
#include "support/runningapp.h"
#include "support/testhome.h"
#include "support/waituntil.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/script/kjsbrowser.h"
#include "tuzlite/util/jsonhelper.h"
#include "vorn/ipc/localserver.h"
#include "vorn/process/commandline.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// An app with an initialised script root. An input may end it, and it is then launched again.
class StandingApp
{
public:
    KAppRuntimeEnv *env()
    {
        if (!m_app || !m_app->window()) {
            m_app.reset();
            m_app = std::make_unique<RunningApp>(TestPackage("fuzzed").native());
            KVeyJsApi::create(m_app->env())->fromJSAsynCall(R"({"method": "init"})");
        }
        return m_app->env();
    }

private:
    std::unique_ptr<RunningApp> m_app;
};

FuzzTarget commandLine()
{
    return [](const QByteArray &input) {
        const QString line = QString::fromUtf8(input);
        const QStringList arguments = vorn::commandline::split(line);
        if (vorn::commandline::split(vorn::commandline::join(arguments)) != arguments)
            qFatal("joining and splitting changed the arguments");
        AppFrameWork::AppStartInfo info;
        startInfoFromCommandLine(line, info);
    };
}

FuzzTarget socketMessage()
{
    return [app = std::make_shared<StandingApp>()](const QByteArray &input) {
        vorn::LocalServer::isWholeJson(input);
        const QString message = QString::fromUtf8(input);
        const QVariantMap parameters = LaunchRequest::fromJson(message).parameters();
        app->env()->transferEvents(AppEvent::UpdateLaunchSrc, message);
        app->env()->transferEvents(AppEvent::SecondInstance, JsonHelper::variantMapSerialize(parameters));
        // What a spare does with it; in a dialog, because this process has its one window already.
        const RunningApp adopted(TestPackage("adopted").native().app({{"container", "OyxSelectRangeWindow"}}),
                                 parameters);
    };
}

/// {"app": {…}, "meta": {…}}: keys for app.json and meta.json.
FuzzTarget packageJson()
{
    return [](const QByteArray &input) {
        const QJsonDocument files = QJsonDocument::fromJson(input);
        const RunningApp app(TestPackage("fuzzed")
                                 .native()
                                 .app(files["app"].toObject())
                                 .meta(files["meta"].toObject())
                                 .file("runinfo.json", input));
        for (const char *entry : {AppEvent::AboutClicked, AppEvent::DeclareClicked, AppEvent::CustomerServiceClicked}) {
            if (app.env())
                app.env()->transferEvent(AppEvent::ContainerEvent, {{"event", entry}});
        }
        QCoreApplication::processEvents();
    };
}

FuzzTarget pageCall()
{
    return [app = std::make_shared<StandingApp>()](const QByteArray &input) {
        KVeyJsApi::create(app->env())->queueJSAsynCall(QString::fromUtf8(input), input.size() % 2);
        QCoreApplication::processEvents();
    };
}

/// A request of the script bridge, with the name of a member of AppFrameWork under "on" in place of its handle.
FuzzTarget scriptValue()
{
    return [app = std::make_shared<StandingApp>()](const QByteArray &input) {
        KJSBrowser browser;
        KFrameworkEnv::instance().registerJsApiAppEnvMap(browser.id(), app->env());
        browser.openDocument();
        const auto handleOf = [&](const QJsonObject &request) {
            const QString reply = browser.handleRequest(JsonHelper::convertQJsonToString(request));
            return QJsonDocument::fromJson(reply.toUtf8())["value"]["handle"];
        };

        // The text as it comes, for the reader of plain requests, then as a request to a member.
        browser.handleRequest(QString::fromUtf8(input));
        QJsonObject request = QJsonDocument::fromJson(input).object();
        const QJsonValue root = handleOf({{"op", "create"}, {"name", "AppFrameWork"}});
        request.insert("handle", handleOf({{"op", "get"}, {"handle", root}, {"name", request.value("on")}}));
        handleOf(request);
        QCoreApplication::processEvents();
        handleOf({{"op", "poll"}});
        KFrameworkEnv::instance().unregisterJsApiAppEnvMap(app->env());
    };
}

/// The input is what every service answers.
FuzzTarget serviceReply()
{
    const auto services = std::make_shared<LocalServices>();
    TestHome::current().setConfigValue("domains", services->domains());
    TestHome::current().setSwitch("AppVeyal/showAppNotifyAfterLoad", true);

    return [services](const QByteArray &input) {
        services->reset();
        for (const char *path : {"/corvix/config", "/app/empower", "/api/app/auth/protocol",
                                 "/vipapi/vip-cgi/cellara-adapter/client/project-info"}) {
            services->answer(path, input);
        }
        TestHome::current().setSwitch("AppVeyFrameworkSupportVipCard", input.contains("categoryList"));

        const RunningApp app(
            TestPackage("fuzzed").native().meta({{"operationpanelcfg", QJsonObject{{"startcode", "start"}}}}));
        VAvarEzoAuthManager consent(nullptr, app.window(), "fuzzed", "Fuzzed", true, {}, {});
        consent.syncAuth("42");
        consent.showAuthManager(nullptr);

        TestHome::current().clearRecords();
        const auto isConfigured = [&] { return !app.env() || !app.env()->corvixValue().isEmpty(); };
        constexpr int PatienceMs = 1000;
        if (waitUntil(isConfigured, PatienceMs) && app.env())
            app.env()->transferEvent(AppEvent::UserAvatarHover, {{"where", QPoint(100, 100)}});
        QCoreApplication::processEvents();
    };
}

} // namespace

FuzzTarget makeFuzzTarget(const QByteArray &name)
{
    static const QHash<QByteArray, FuzzTarget (*)()> makers = {
        {"commandline", commandLine}, {"socket", socketMessage},    {"package", packageJson},
        {"pagecall", pageCall},       {"scriptvalue", scriptValue}, {"servicereply", serviceReply},
    };
    const auto make = makers.value(name);
    return make ? make() : FuzzTarget();
}

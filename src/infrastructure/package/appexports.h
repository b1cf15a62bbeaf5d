#pragma once

#include <QVariantMap>
#include <QVector>

class KAppRuntimeEnv;
class KVeyJsApi;
class QLibrary;
class QWidget;

namespace AppFrameWork {
class IKAppAdapter;
} // namespace AppFrameWork

/// The exports of an app's libraries, and the one way to call them. An app may run an event loop in any of them, as a
/// dialog or a wait does, in which its window closes; so each call is marked on the app's environment
/// (KAppRuntimeEnv::beginAppCall()), which keeps the window, itself and the app's Destroy back until the call has
/// returned. The functions that a library gives are kept here alone, so that no call can go around the mark.
///
/// A member of the app's KAppPluginWrappr; the environment outlives it.
class AppExports
{
public:
    explicit AppExports(KAppRuntimeEnv *env);

    /// Takes the entry points of the app's own library, and its script API factory; false, with no entry point, when
    /// the library exports no Initialize.
    bool takeEntryPoints(QLibrary &library);
    /// A package that runs without a library: its start succeeds, and it has no other entry point.
    void takeNoLibrary();
    /// Adds the script API factory of a library of the package or of a dependency, once.
    void takeApiFactory(QLibrary &library);

    /// Whether the package runs without its library: one whose runinfo.json says "withnodll" does, even when app.json
    /// names one.
    bool runsWithoutLibrary() const { return m_withoutLibrary; }
    bool hasInitialize() const { return m_withoutLibrary || m_initialize != nullptr; }
    bool hasClientWidget() const { return m_createClientWidget != nullptr; }
    bool hasApiFactories() const { return !m_apiFactories.isEmpty(); }

    bool initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &params);
    /// Null when the app makes no view, or exports no CreateClientWidget.
    QWidget *createClientWidget(QWidget *parent);
    /// Empty when the app exports no InjeceJsProivder.
    QString injectJsProvider(const QVariantMap &metaData);
    void destroy(const QVariantMap &params);
    /// Lets each factory add its namespaces to \a api; false when the api went meanwhile, with the page that it served.
    bool addApiHandlers(KVeyJsApi *api);

private:
    using ApiFactory = void (*)(KVeyJsApi *);

    template <typename Function, typename... Arguments>
    auto call(Function function, Arguments... arguments);

    KAppRuntimeEnv *const m_env;
    bool m_withoutLibrary = false;
    bool (*m_initialize)(AppFrameWork::IKAppAdapter *, const QVariantMap &) = nullptr;
    QWidget *(*m_createClientWidget)(QWidget *) = nullptr;
    void (*m_destroy)(const QVariantMap &) = nullptr;
    QString (*m_injectJsProvider)(const QVariantMap &) = nullptr;
    QVector<ApiFactory> m_apiFactories;
};

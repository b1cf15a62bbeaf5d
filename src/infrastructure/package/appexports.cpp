/*
 * Keeps the functions that an app's libraries export and runs them through call(), which marks the
 * start and end of each call on the environment. takeEntryPoints() or takeNoLibrary() comes first:
 * before either, initialize() fails and the other entry points do nothing. The script API
 * factories are gathered apart from these and outlast a new choice of library.
 */
#include "infrastructure/package/appexports.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "jsapi/kveyjsapi.h"

#include <QLibrary>
#include <QPointer>
#include <QScopeGuard>

namespace {

// Export names are matched letter for letter, so the spellings here and in takeEntryPoints() are
// part of the contract with the apps.
constexpr char ApiFactoryExport[] = "apifactory_creater";

template <typename Function>
void bind(QLibrary &library, Function &function, const char *name)
{
    // QLibrary::resolve() would load the library by itself, hence the test. The cast checks no
    // signature: the type of the pointer must match the export.
    function = library.isLoaded() ? reinterpret_cast<Function>(library.resolve(name)) : nullptr;
}

} // namespace

AppExports::AppExports(KAppRuntimeEnv *env)
    : m_env(env)
{
}

bool AppExports::takeEntryPoints(QLibrary &library)
{
    // Clears what an earlier library gave, so a library without Initialize leaves no old pointer
    // behind.
    takeNoLibrary();
    m_withoutLibrary = false;
    bind(library, m_initialize, "Initialize");
    if (!m_initialize)
        return false;
    bind(library, m_createClientWidget, "CreateClientWidget");
    bind(library, m_destroy, "Destroy");
    bind(library, m_injectJsProvider, "InjeceJsProivder");
    takeApiFactory(library);
    return true;
}

void AppExports::takeNoLibrary()
{
    m_withoutLibrary = true;
    m_initialize = nullptr;
    m_createClientWidget = nullptr;
    m_destroy = nullptr;
    m_injectJsProvider = nullptr;
}

void AppExports::takeApiFactory(QLibrary &library)
{
    ApiFactory factory = nullptr;
    bind(library, factory, ApiFactoryExport);
    if (factory && !m_apiFactories.contains(factory))
        m_apiFactories << factory;
}

// The arguments are taken by value, so a map that the app receives by reference is a copy that
// lives until the call returns.
template <typename Function, typename... Arguments>
auto AppExports::call(Function function, Arguments... arguments)
{
    // The environment ends the app's call, and so what the call held back, only once the call has returned.
    const QPointer<KAppRuntimeEnv> env(m_env);
    if (env)
        env->beginAppCall();
    // Runs once the result is made. It holds its own guarded pointer and reads no member, since
    // this object may have gone together with the environment.
    const auto end = qScopeGuard([env] {
        if (env)
            env->endAppCall();
    });
    return function(arguments...);
}

bool AppExports::initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &params)
{
    if (m_withoutLibrary)
        return true;
    return m_initialize && call(m_initialize, adapter, params);
}

QWidget *AppExports::createClientWidget(QWidget *parent)
{
    return m_createClientWidget ? call(m_createClientWidget, parent) : nullptr;
}

QString AppExports::injectJsProvider(const QVariantMap &metaData)
{
    return m_injectJsProvider ? call(m_injectJsProvider, metaData) : QString();
}

void AppExports::destroy(const QVariantMap &params)
{
    if (m_destroy)
        call(m_destroy, params);
}

bool AppExports::addApiHandlers(KVeyJsApi *api)
{
    // A factory may run an event loop, in which the page goes, and its script object with it.
    const QPointer<KVeyJsApi> held(api);
    // A copy, so that a change to the member during a factory's event loop does not disturb the
    // iteration.
    const QVector<ApiFactory> factories = m_apiFactories;
    for (const ApiFactory factory : factories) {
        if (!held)
            return false;
        call(factory, held.data());
    }
    return held;
}

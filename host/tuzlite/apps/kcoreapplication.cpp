#include "tuzlite/apps/kcoreapplication.h"

#include "os/terminationsignal.h"
#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/kfeedbackdlgmgr.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kclientsvrproxy.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/apps/kthreadtiming.h"
#include "tuzlite/operations/koperationstrategyproxy.h"
#include "tuzlite/script/kasyncscheduler.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"
#include "vorn/kapptranslators.h"

#include <typeindex>

struct KCoreApplication::ServiceEntry
{
    std::type_index type;
    std::shared_ptr<void> object;
};

namespace {

/// A window, then its app's environment, then what that owned, with one round to spare.
constexpr int TeardownRounds = 4;

/// Sets what Qt reads while the application object is made, and passes \a argc on.
int &prepareQt(int &argc, const QString &applicationName)
{
    // Shared contexts let the web engine be loaded later, on first use.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(vorn::info::version());
    return argc;
}

} // namespace

KCoreApplication::KCoreApplication(int &argc, char **argv, const QString &applicationName)
    : QApplication(prepareQt(argc, applicationName), argv)
{
    connect(new os::TerminationSignal(this), &os::TerminationSignal::received, this, &KCoreApplication::endOnRequest);
}

KCoreApplication::~KCoreApplication()
{
    finishDeferredDeletes();
    // Newest first, and each out of the list before it goes: a destructor may ask for another service.
    while (!m_services.empty()) {
        const ServiceEntry newest = std::move(m_services.back());
        m_services.pop_back();
    }
}

void KCoreApplication::endOnRequest()
{
    emit terminationRequested();
    // After the closes that the apps have queued. Any window that still stands, a modal dialog's loop among them, goes
    // with the application object.
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

KCoreApplication *KCoreApplication::instance()
{
    return qobject_cast<KCoreApplication *>(QCoreApplication::instance());
}

int KCoreApplication::exec()
{
    const int result = QApplication::exec();
    if (KCoreApplication *application = instance())
        application->asyncScheduler()->setExitStatus(result);
    return result;
}

template <typename Service>
Service *KCoreApplication::service()
{
    for (const ServiceEntry &entry : m_services) {
        if (entry.type == typeid(Service))
            return static_cast<Service *>(entry.object.get());
    }
    std::shared_ptr<Service> object;
    if constexpr (std::is_base_of_v<QObject, Service>)
        object = std::make_shared<Service>(this);
    else
        object = std::make_shared<Service>();
    m_services.push_back({typeid(Service), object});
    return object.get();
}

KAppMgr *KCoreApplication::getAppMgr()
{
    return service<KAppMgr>();
}

KPluginManager *KCoreApplication::getPluginMgr()
{
    return service<KPluginManager>();
}

KThreadTiming *KCoreApplication::getThreadTiming()
{
    return service<KThreadTiming>();
}

KDcInfoC *KCoreApplication::getDcInfo()
{
    return KDcInfoC::instance();
}

KDomainMgr *KCoreApplication::getDomainMgr()
{
    return service<KDomainMgr>();
}

KFeedbackDlgMgr *KCoreApplication::feedbackDlgMgr()
{
    return service<KFeedbackDlgMgr>();
}

KOperationStrategyProxy *KCoreApplication::operationStrategyProxy()
{
    return service<KOperationStrategyProxy>();
}

tuzlite::KAsyncScheduler *KCoreApplication::asyncScheduler()
{
    return service<tuzlite::KAsyncScheduler>();
}

vorn::KAppTranslators *KCoreApplication::translator()
{
    return service<vorn::KAppTranslators>();
}

pelacct::KAccountSdkProxy *KCoreApplication::getAccountSDK()
{
    return service<pelacct::KAccountSdkProxy>();
}

KCloudSvrProxy *KCoreApplication::cloudSvrProxy()
{
    return service<KCloudSvrProxy>();
}

KClientSvrProxy *KCoreApplication::clientSvrProxy()
{
    return service<KClientSvrProxy>();
}

void KCoreApplication::setupTranslators(const QStringList &names)
{
    translator()->installTranslation(":/shared/mui", {"shared"});
    translator()->installTranslation(vorn::dirs::resources() + "/mui", names);
}

void KCoreApplication::finishDeferredDeletes()
{
    for (int round = 0; round < TeardownRounds; ++round)
        sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

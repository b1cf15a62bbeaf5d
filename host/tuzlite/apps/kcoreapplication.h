#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QApplication>

#include <memory>
#include <vector>

class KAppMgr;
class KClientSvrProxy;
class KCloudSvrProxy;
class KDcInfoC;
class KDomainMgr;
class KFeedbackDlgMgr;
class KOperationStrategyProxy;
class KPluginManager;
class KThreadTiming;

namespace pelacct {
class KAccountSdkProxy;
}
namespace tuzlite {
class KAsyncScheduler;
}
namespace vorn {
class KAppTranslators;
}

/// The application object of every process that shows apps, and the owner of the host's services.
///
/// Each service is made on first use, on the GUI thread, and lives as long as the application object.
class TUZLITE_EXPORT KCoreApplication : public QApplication
{
    Q_OBJECT

public:
    KCoreApplication(int &argc, char **argv, const QString &applicationName = "quorvane");
    ~KCoreApplication() override;

    /// Null when the process has no application object, or one of another class.
    static KCoreApplication *instance();
    /// Runs the event loop as QApplication does, and makes its result the status with which the process ends
    /// should it have to abandon its background work afterwards (tuzlite::KAsyncScheduler). The one way in which the
    /// process runs its loop.
    static int exec();

    KAppMgr *getAppMgr();
    KPluginManager *getPluginMgr();
    KThreadTiming *getThreadTiming();
    KDcInfoC *getDcInfo();
    KDomainMgr *getDomainMgr();
    KFeedbackDlgMgr *feedbackDlgMgr();
    KOperationStrategyProxy *operationStrategyProxy();
    tuzlite::KAsyncScheduler *asyncScheduler();
    vorn::KAppTranslators *translator();
    virtual pelacct::KAccountSdkProxy *getAccountSDK();
    virtual KCloudSvrProxy *cloudSvrProxy();
    virtual KClientSvrProxy *clientSvrProxy();

    /// Installs the named translations in the user's language.
    void setupTranslators(const QStringList &names);

signals:
    /// The process has been asked to end (SIGTERM), as the session's end asks it. Each app closes at once, without
    /// being asked, and the event loop ends after them.
    void terminationRequested();

protected:
    /// Carries out every pending deleteLater(), and those that they cause. An app is taken down in several such
    /// steps, and the event loop ends with the first.
    void finishDeferredDeletes();

private:
    void endOnRequest();

    template <typename Service>
    Service *service();

    struct ServiceEntry;
    std::vector<ServiceEntry> m_services;
};

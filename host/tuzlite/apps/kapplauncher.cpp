#include "tuzlite/apps/kapplauncher.h"

#include "tuzlite/apps/kappcontext.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/apps/kthreadtiming.h"
#include "vorn/packages/siblinglibrary.h"

#include <QDateTime>

KAppLauncher::KAppLauncher() = default;

KAppLauncher::~KAppLauncher() = default;

bool KAppLauncher::launch(KAppObj &app, const QVariantMap &params, QWidget *parent)
{
    const qint64 startTime = QDateTime::currentMSecsSinceEpoch();
    m_error.clear();
    QObject *entry = entryObject();
    if (!entry)
        return false;
    if (KCoreApplication *application = KCoreApplication::instance())
        application->getThreadTiming()->notifyThreadTiming();

    KAppContext context(parent);
    context.appId = app.appId();
    context.src = params.value("src").toString();
    context.params = app.record().launchParameters(params, startTime);

    bool launched = false;
    QMetaObject::invokeMethod(entry, "launchApp", Qt::DirectConnection, Q_RETURN_ARG(bool, launched),
                              Q_ARG(KAppObj &, app), Q_ARG(KAppContext, context));
    // The framework knows why, and the container is not always the cause.
    if (!launched)
        m_error = entry->property("launchFailure").toString();
    if (!launched && m_error.isEmpty())
        m_error = QString("\"%1\" could not be launched").arg(app.appId());
    return launched;
}

bool KAppLauncher::launch(const QString &idOrFolder, const QVariantMap &params, QWidget *parent)
{
    const vorn::AppRecord record = vorn::AppRecord::find(idOrFolder);
    KAppMgr *manager = KAppMgr::getInstance();
    if (!record.isValid() || !manager) {
        m_error = manager ? record.errorString() : "there is no app manager";
        return false;
    }
    KAppObj *app = record.id() == idOrFolder ? manager->refreshApp(idOrFolder) : nullptr;
    if (!app)
        app = manager->addPackage(record.folder(), &m_error);
    return app && launch(*app, params, parent);
}

QObject *KAppLauncher::entryObject()
{
    if (!m_entry) {
        if (const auto create = vorn::SiblingLibrary("quorvane").resolve<QObject *(*)()>("GetAppEntryObject"))
            m_entry.reset(create());
        else
            m_error = "the framework library cannot be loaded";
    }
    return m_entry.get();
}

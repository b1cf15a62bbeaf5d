/*
 * Gives the page a script object that reads palette colours and runs a countdown. One instance,
 * owned by the application, is registered at startup, and the factory wraps it for scripts.
 */
#include "sampleobject.h"

#include "jsengine/wrappers/kjsobjectextend.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QCoreApplication>
#include <QTimer>

QVariantMap SampleObject::colors(const QStringList &names) const
{
    QVariantMap colors;
    for (const QString &name : names)
        colors.insert(name, KDrawHelper::paletteColor(name).name());
    return colors;
}

// Starting at 2 calls back with 2, 1 and 0 and then deletes the callback; a start of 0 or less
// calls back once.
void SampleObject::countDown(int seconds, KJCFunctionObject *callback)
{
    if (!callback)
        return;
    callback->execute(Q_ARG(int, seconds));
    // The callback is also the timer's context, so its destruction cancels the pending step.
    if (seconds > 0)
        QTimer::singleShot(std::chrono::seconds(1), callback, [=] { countDown(seconds - 1, callback); });
    else
        callback->deleteLater();
}

static void registerSampleObject()
{
    const auto factory = [](KJSVariant &result, void *object) {
        return KJSObjectExtend::CreateObject(result, nullptr, static_cast<SampleObject *>(object));
    };
    KVeltoExtentionAPIMgr::getInstance()->registerExtension("Sample", factory, new SampleObject(qApp));
}

// Runs when the framework loads this script API module, which is before it opens the page.
Q_COREAPP_STARTUP_FUNCTION(registerSampleObject)

// An app that notes each call, in the application's property "probeCalls" and in its own setting "calls", and does as
// its metadata says.

#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikappsandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

class KVeyJsApi;

static AppFrameWork::IKAppAdapter *app = nullptr;

static void note(const char *call)
{
    qApp->setProperty("probeCalls", qApp->property("probeCalls").toStringList() << call);
    if (AppFrameWork::IKAppSandbox *sandbox = app ? app->getSandbox() : nullptr) {
        sandbox->setValue("calls", sandbox->value("calls").toStringList() << call);
        QFile(sandbox->dataPath() + '/' + call).open(QIODevice::WriteOnly);
    }
}

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &)
{
    app = adapter;
    note("Initialize");
    return !app->metaData()->boolValue("refuse");
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    note("CreateClientWidget");
    return app->metaData()->boolValue("noWidget") ? nullptr : new QWidget(parent);
}

extern "C" Q_DECL_EXPORT void apifactory_creater(KVeyJsApi *)
{
    note("apifactory_creater");
}

extern "C" Q_DECL_EXPORT void Destroy(const QVariantMap &)
{
    note("Destroy");
    app = nullptr;
}

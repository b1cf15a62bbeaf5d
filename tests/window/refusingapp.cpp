// A native app that refuses every request to close.

#include "tuzlite/appframework/ikappadapter.h"

#include <QCoreApplication>
#include <QWidget>

class Refuser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    // Does nothing on purpose: having a handler is the refusal, and the window stays.
    void onQueryClose(const QVariantMap &) {}
};

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *app, const QVariantMap &)
{
    // Owned by the application object, since the handler has to outlive this call.
    return app->registEventsHandler("QueryClose", new Refuser(qApp), "onQueryClose");
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    return new QWidget(parent);
}

#include "refusingapp.moc"

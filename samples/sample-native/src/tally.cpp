// The three functions through which the framework runs a native app, in the order in which it calls them.

#include "tallyview.h"

#include "tuzlite/appframework/ikappadapter.h"

static AppFrameWork::IKAppAdapter *app = nullptr;

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &)
{
    app = adapter;
    return true;
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    return new TallyView(app, parent);
}

extern "C" Q_DECL_EXPORT void Destroy(const QVariantMap &)
{
    app = nullptr;
}

#include "window/web/webclientfactory.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "window/frame/kappmainwindow.h"
#include "window/web/kwebclientwidget.h"
#include "window/web/webclientparams.h"

#include <QPointer>

namespace {

constexpr QSize PrestartSize(100, 680);

KWebClientWidget *buildPrestartWebClient(QWidget *parent, const QVariantMap &params)
{
    if (!parent)
        parent = acquireAppMainWindow(nullptr, false);
    if (!params.isEmpty())
        return new KWebClientWidget(parent, params);

    auto *client =
        new KWebClientWidget(parent, {{WebClientParam::AutoCookie, true}, {WebClientParam::ClientSize, PrestartSize}});
    client->hide();
    return client;
}

} // namespace

KWebClientWidget *createWebClientWidget(QWidget *parent, const QVariantMap &params)
{
    if (!KFrameworkEnv::instance().isIndependent())
        return new KWebClientWidget(parent, params);

    static QPointer<KWebClientWidget> client;
    if (!client)
        client = buildPrestartWebClient(parent, params);
    if (!params.isEmpty())
        client->applyPrestartParams(params);
    return client;
}

void discardPrestartWebClient(QWidget *container)
{
    const auto *window = qobject_cast<KAppMainWindow *>(container);
    if (auto *client = window ? window->findChild<KWebClientWidget *>() : nullptr) {
        client->setParent(nullptr);
        client->deleteLater();
    }
}

namespace {

void registerWebEngineStart()
{
    RuntimeCollaborators::instance().startWebEngine = [] { createWebClientWidget(nullptr, {}); };
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerWebEngineStart)

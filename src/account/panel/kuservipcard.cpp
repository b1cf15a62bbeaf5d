#include "account/panel/kuservipcard.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/script/kcefviewwidget.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QStackedWidget>
#include <QVBoxLayout>

KUserVipCard::KUserVipCard(QWidget *parent, KAppRuntimeEnv *env)
    : QWidget(parent)
    , m_env(env)
{
    initCard();
}

void KUserVipCard::initCard()
{
    m_stack = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_stack);

    m_view = new KCefViewWidget(m_stack);
    m_view->setFixedSize(dp(300, 148));
    connect(m_view, &KCefViewWidget::sigBrowserCreated, this, &KUserVipCard::onBrowserCreated);
    connect(m_view, &KCefViewWidget::sigLoadFinished, this, &KUserVipCard::onLoadFinished);
    connect(m_view, &KCefViewWidget::sigBrowserException, this, [this] { onLoadFinished(false); });
    connect(m_view, &KCefViewWidget::sigRenderProcessTermiated, this, [this] { onLoadFinished(false); });
    m_fallbackPage = createFallbackPage();
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_fallbackPage);

    onSkinChanged();
    if (const KVeySkin *skin = KFrameworkEnv::instance().getSkin())
        connect(skin, &KVeySkin::skinChanged, this, &KUserVipCard::onSkinChanged);

    KWebviewParams params;
    params.url = KDomainMgr::serviceUrl("personalweb", "/user-ops/avatar-identity-card");
    params.id = QString::number(quintptr(this));
    if (params.url.isEmpty())
        onLoadFinished(false);
    else
        m_view->init(params);
}

QWidget *KUserVipCard::createFallbackPage()
{
    auto *page = new QWidget(m_stack);
    auto *picture = new KLiteButton(page);
    picture->applyThemeClass("KUserPictureButton");
    picture->setCursor(Qt::PointingHandCursor);
    picture->setFixedSize(dp(276, 138));
    picture->setIconSize(picture->size());
    picture->setIcon(KDrawHelper::loadIcon(":/icons_svg/other/default_vip_card.svg", this));
    connect(picture, &KLiteButton::clicked, this, &KUserVipCard::defaultVipCardClicked);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(dp(12, 0, 0, 0));
    layout->addWidget(picture);
    layout->addStretch();
    return page;
}

void KUserVipCard::onBrowserCreated(int browserId)
{
    if (!m_env)
        return;
    KFrameworkEnv::instance().registerJsApiAppEnvMap(browserId, m_env);
    if (!KVeyJsApi::create(m_env))
        logWarning("KUserVipCard::onBrowserCreated", "create framework jsapi failed.");
}

void KUserVipCard::onLoadFinished(bool ok)
{
    if (!ok)
        m_stack->setCurrentWidget(m_fallbackPage);
}

void KUserVipCard::onSkinChanged()
{
    const QString themeClass = "KUserInfoPane_VipCard" + themeClassNameForSurface(this);
    const QColor color = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, Qt::white);
    m_view->setWindowBackgroundColor(color.red(), color.green(), color.blue());
}

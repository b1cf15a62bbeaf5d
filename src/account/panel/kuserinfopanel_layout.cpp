// Part of KUserInfoPanel: how it is built, and how a configuration or the app changes it.

#include "account/accountwidgets.h"
#include "account/panel/kuserinfopanel.h"
#include "account/panel/kuserinfowidget.h"
#include "account/panel/kuserpanelprivilegedetailwidget.h"
#include "account/panel/kuserpanelseperator.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QBoxLayout>

#include <algorithm>

namespace {

constexpr int SmallTextSize = 12;

KLiteLabel *createSmallLabel(QWidget *parent, const char *spyName)
{
    auto *label = new KLiteLabel(parent);
    setSpyName(label, spyName);
    label->setPixelSize(dp(SmallTextSize));
    return label;
}

/// Shows \a to in the place of \a from; false when that is not in the layout.
bool swapRow(QLayout *layout, QWidget *from, QWidget *to)
{
    const std::unique_ptr<QLayoutItem> item(layout->replaceWidget(from, to));
    if (!item)
        return false;
    from->hide();
    to->show();
    return true;
}

/// The environment adds its own entries to every map it hands on, an empty answer of the service included; only the
/// service's entries are a configuration.
bool holdsConfiguration(const QVariantMap &config)
{
    static const QStringList addedByTheApp = {KAppRuntimeEnv::PanelCodeKey, KAppRuntimeEnv::VipCardModeKey};
    return std::any_of(config.keyBegin(), config.keyEnd(),
                       [](const QString &key) { return !addedByTheApp.contains(key); });
}

} // namespace

void KUserInfoPanel::initLayout()
{
    buildLayout();
}

void KUserInfoPanel::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(shadowMargins() + QMargins(0, 10, 0, 12));
    layout->setSpacing(0);
    const auto addSection = [this, layout](QWidget *section, int gapAbove) {
        layout->addWidget(section);
        layout->addSpacing(dp(gapAbove));
        layout->addWidget(new KUserPanelSeperator(this));
        layout->addSpacing(dp(12));
    };

    layout->addWidget(createUserInfoWidget(this));
    layout->addSpacing(dp(12));
    m_extContainer = createExtWidget(this);
    addSection(m_extContainer, 16);
    if (QWidget *retailLine = createPrivilegeDetailWidget(this))
        addSection(retailLine, 12);
    createButtons(this, layout);
    layout->addStretch();
}

QWidget *KUserInfoPanel::createUserInfoWidget(QWidget *parent)
{
    return adoptUserInfoWidget(new KUserInfoWidget(parent), 42);
}

QWidget *KUserInfoPanel::adoptUserInfoWidget(KUserInfoWidget *block, int heightDp)
{
    m_userInfo = block;
    block->initUi();
    block->setFixedHeight(dp(heightDp));
    connect(block, &KUserInfoWidget::UserIconClicked, this, &KUserInfoPanel::onUserIconClicked);
    connect(block, &KUserInfoWidget::VipLogoClicked, this, &KUserInfoPanel::onVipIconClicked);
    return block;
}

QWidget *KUserInfoPanel::createExtWidget(QWidget *parent)
{
    auto *container = new QWidget(parent);
    container->setObjectName("extContainer");
    m_extendText = createSmallLabel(container, "KUserInfoPanel_lblExtendText");
    m_extendText->setWordWrap(true);
    m_extendText->setMinimumWidth(202);

    m_expireRow = new QWidget(container);
    m_expireRow->setObjectName("expireContent");
    m_expireLabel = createSmallLabel(m_expireRow, "KUserInfoPanel_lblExpire");
    m_expireLabel->setWordWrap(true);
    m_expireLabel->setFixedWidth(dp(127));

    m_upgradeButton = new KLiteButton(m_expireRow);
    m_upgradeButton->setObjectName("btnUpgrade");
    setSpyName(m_upgradeButton, "KUserInfoPanel_btnUpgrade");
    m_upgradeButton->setFixedSize(dp(62, 24));
    m_upgradeButton->setContentsMargins({});
    connect(m_upgradeButton, &KLiteButton::clicked, this, &KUserInfoPanel::onUpgradeBtnClicked);

    auto *row = new QHBoxLayout(m_expireRow);
    row->setContentsMargins({});
    row->setSpacing(dp(8));
    row->addWidget(m_expireLabel);
    row->addStretch();
    row->addWidget(m_upgradeButton);

    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(dp(20, 0, 20, 0));
    column->setSpacing(dp(12));
    column->addWidget(m_extendText);
    column->addWidget(m_expireRow);

    m_exceptionRow = createExceptionWidget(this);
    m_exceptionRow->hide();
    return container;
}

QWidget *KUserInfoPanel::createExceptionWidget(QWidget *parent)
{
    auto *row = new QWidget(parent);
    KLiteLabel *label = createSmallLabel(row, "KUserInfoPanel_lblException");
    label->setFixedSize(dp(133, 16));
    label->setText(tr("server hang up please retry"));

    auto *retry = new KLiteButton(row);
    setSpyName(retry, "KUserInfoPanel_btnRetry");
    QFont smallFont = font();
    smallFont.setPixelSize(dp(SmallTextSize));
    retry->setFont(smallFont);
    retry->applyThemeClass("KUserPanelBntRefresh");
    retry->setFixedSize(dp(62, 22));
    retry->setText(tr("try refresh"));
    connect(retry, &KLiteButton::clicked, this, &KUserInfoPanel::onExcetionRetyClicked);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(dp(20, 0, 20, 0));
    layout->setSpacing(dp(8));
    layout->addWidget(label);
    layout->addWidget(retry);
    return row;
}

QWidget *KUserInfoPanel::createPrivilegeDetailWidget(QWidget *parent)
{
    if (!m_metaData.contains("retail"))
        return nullptr;

    auto *line = new KUserPanelPrivilegeDetailWidget(parent, m_metaData.value("retail").toMap());
    const QVariantMap payload{{"position", "avatar_purchase"}};
    connect(line, &KUserPanelPrivilegeDetailWidget::DetailClicked, this, [this, payload] {
        hidePanel();
        publish(AppEvent::RetailOpenDetail, payload);
    });
    connect(line, &KUserPanelPrivilegeDetailWidget::InvestClicked, this,
            [this, payload] { publish(AppEvent::RetailRecharge, payload); });
    return line;
}

KLiteButton *KUserInfoPanel::createCommandButton(QWidget *parent, Command command, const QIcon &icon,
                                                 const QString &themeClass)
{
    static constexpr struct
    {
        const char *text;
        const char *spyName;
        void (KUserInfoPanel::*slot)();
    } Commands[] = {
        {QT_TR_NOOP("User Center"), "KUserInfoPanel_btnUsercenter", &KUserInfoPanel::onUserCenterClicked},
        {QT_TR_NOOP("Privilege"), "KUserInfoPanel_btnVipPrivilege", &KUserInfoPanel::onVipPrivilegeClicked},
        {QT_TR_NOOP("Logout"), "KUserInfoPanel_btnLogout", &KUserInfoPanel::onLogoutClicked},
    };
    const auto &entry = Commands[int(command)];

    auto *button = new KLiteButton(parent);
    setSpyName(button, entry.spyName);
    applySurfaceThemeClass(button, themeClass);
    button->setAlignment(Qt::AlignLeft);
    button->setIcon(icon);
    button->setText(tr(entry.text));
    connect(button, &KLiteButton::clicked, this, entry.slot);
    return button;
}

void KUserInfoPanel::createButtons(QWidget *parent, QBoxLayout *layout)
{
    const auto addButton = [&](Command command, const QIcon &icon) {
        KLiteButton *button = createCommandButton(parent, command, icon, "KAppTitleBar_GeneralBtn");
        button->setContentsMargins(dp(20, 0, 0, 0));
        button->setFixedHeight(dp(30));
        button->setSpacing(dp(10));
        layout->addWidget(button);
    };

    addButton(Command::UserCenter, loadThemedIcon("menu_stroke_usercenter", this));
    layout->addSpacing(dp(2));
    addButton(Command::Privilege, KGrantwell::getCommonIcon("privilege_vip_13"));
    layout->addSpacing(dp(2));
    layout->addWidget(new KUserPanelSeperator(parent));
    layout->addSpacing(dp(2));
    addButton(Command::Logout, loadThemedIcon("menu_stroke_logout", this));
}

void KUserInfoPanel::applyCorvixConfig(const QVariantMap &config)
{
    m_userInfo->applyCorvixConfig(config);
    if (!m_extContainer)
        return;

    if (!holdsConfiguration(config)) {
        swapRow(layout(), m_extContainer, m_exceptionRow);
    } else {
        swapRow(layout(), m_exceptionRow, m_extContainer);
        applyExtension(config);
        m_adjustOnNextPaint = true;
    }
    adjustSize();
}

void KUserInfoPanel::applyExtension(const QVariantMap &config)
{
    m_extendText->setText(config.value("text").toString().trimmed());

    const QString subText = config.value("sub_text").toString();
    if (!subText.isEmpty()) {
        applySurfaceThemeClass(m_expireLabel, config.value("sub_text_name").toString());
        m_expireLabel->setText(subText.trimmed());
        m_expireLabel->setFixedWidth(dp(1) + m_expireLabel->fontMetrics().horizontalAdvance(m_expireLabel->text()));
    }

    const QString buttonText = config.value("btn_text").toString();
    if (!buttonText.isEmpty()) {
        applySurfaceThemeClass(m_upgradeButton, config.value("btn_name").toString());
        m_upgradeButton->setText(buttonText.trimmed());
        m_upgradeButton->setProperty(ClickMapProperty, config.value("btn_jump_type"));
        m_upgradeButton->setProperty("mk_key", config.value("mk_key"));
    }

    m_expireLabel->setHidden(subText.isEmpty());
    m_upgradeButton->setHidden(buttonText.isEmpty());
    m_expireRow->setHidden(subText.isEmpty() && buttonText.isEmpty());
}

bool KUserInfoPanel::setCustomerWidget(QWidget *widget)
{
    if (!widget || !m_extContainer)
        return false;
    if (!swapRow(layout(), m_extContainer, widget) && !swapRow(layout(), m_exceptionRow, widget))
        return false;

    // Forgotten now, not when they are deleted: a configuration may arrive in between.
    std::exchange(m_extContainer, nullptr)->deleteLater();
    std::exchange(m_exceptionRow, nullptr)->deleteLater();
    adjustSize();
    return true;
}

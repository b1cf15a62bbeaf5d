#include "account/titlebar/ktitlebarusericonswidget.h"

#include "account/accountwidgets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QHBoxLayout>

KTitlebarUserIconsWidget::KTitlebarUserIconsWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(dp(5));
}

void KTitlebarUserIconsWidget::setIconList(const QVariantList &entries)
{
    removeBadges();
    for (const QVariant &entry : entries)
        addBadge(createBadge(this, entry.toMap()));
}

void KTitlebarUserIconsWidget::setDownloadedIcon(const QIcon &icon, const QVariantMap &clickMap)
{
    removeBadges();
    KLiteButton *badge = createBadge(this);
    badge->setProperty(ClickMapProperty, clickMap);
    badge->setCursor(icon.isNull() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    badge->setIcon(icon);
    addBadge(badge);
}

void KTitlebarUserIconsWidget::removeBadges()
{
    const auto badges = findChildren<KLiteButton *>();
    for (KLiteButton *badge : badges)
        discardWidget(badge);
}

void KTitlebarUserIconsWidget::addBadge(KLiteButton *badge)
{
    setSpyName(badge, "KTitlebarUserWidget_lblSVip");
    static_cast<QHBoxLayout *>(layout())->addWidget(badge, 1);
    connect(badge, &KLiteButton::clicked, this, [this, badge] {
        emit IconClicked(
            completeClickMap(badge->property(ClickMapProperty).toMap(), "titlebar_vipicon", "titlebar_icon"));
    });
}

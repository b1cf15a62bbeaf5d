#include "opensdk/dialogs/kstaticuseravatar.h"

#include "opensdk/account/account.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QBitmap>
#include <QPainter>

namespace {

/// The mask has no soft edge, so the circle is cut at a multiple of the size and scaled down.
constexpr int Oversampling = 4;

QPixmap roundPixmap(const QIcon &icon, const QSize &size)
{
    const QPixmap source = icon.pixmap(size * Oversampling);
    if (source.isNull())
        return {};

    QPixmap pixmap = source.scaled(size * Oversampling, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBitmap mask(pixmap.size());
    mask.clear();
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawEllipse(mask.rect());
    painter.end();
    pixmap.setMask(mask);
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

KStaticUserAvatar::KStaticUserAvatar(QObject *parent)
    : KFrameAction(parent)
{
    setSpacing(dp(4));
    setContentMargins(dp(4, 0, 4, 0));
    setBorderColor(QColor(54, 66, 90, 30));
}

void KStaticUserAvatar::initStyleOption(KStyleOptionAction *option) const
{
    KFrameAction::initStyleOption(option);
    if (const QIcon avatar = KPicture::icon(opensdk::currentUserInfo().avatarPath); !avatar.isNull())
        option->icon = avatar;
    else if (opensdk::isLoggedIn())
        option->icon = KDrawHelper::loadIcon("plugin_title_unlogin", this);
}

void KStaticUserAvatar::draw(QPainter *painter, const KStyleOptionAction *option)
{
    KStyleOptionAction style;
    initStyleOption(&style);
    const QRect target = option->rect.marginsRemoved(dp(2, 2, 2, 2));
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    const QColor ringColor = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, style.borderColor);
    const int ring = dp(KDrawHelper::getHintFromTheme(themeClass, KDrawHelper::Prop_Border, style.borderWidth));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ringColor, ring));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(target.adjusted(-ring, -ring, ring, ring));
    painter->drawPixmap(target, roundPixmap(style.icon, target.size() * painter->device()->devicePixelRatioF()));
    painter->restore();
}

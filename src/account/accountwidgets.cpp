/*
 * Holds the helpers with which the account widgets are named, themed, reported and painted. A
 * badge carries its configuration entry as a dynamic property, so that a click can find it again,
 * and completeClickMap() adds the button and its place to such a map. The frame and the brush
 * scale their picture to device pixels themselves and then paint it at its logical size, which
 * keeps it sharp on a dense screen.
 */
#include "account/accountwidgets.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QCursor>
#include <QPainter>

void setSpyName(QObject *object, const char *name)
{
    object->setProperty("qtspyName", QString(name));
}

void applySurfaceThemeClass(QWidget *widget, const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(widget, themeClass + themeClassNameForSurface(widget));
}

// Compares in global coordinates, so neither a mouse grab nor another widget on top changes the
// answer.
bool containsCursor(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size()).contains(QCursor::pos());
}

void discardWidget(QWidget *widget)
{
    widget->setParent(nullptr);
    // Its layout may have queued a call that shows it, which would now make it a window.
    widget->hide();
    widget->deleteLater();
}

KLiteButton *createBadge(QWidget *parent)
{
    auto *badge = new KLiteButton(parent);
    badge->applyThemeClass("KUserPictureButton");
    badge->setFixedSize(dp(16, 16));
    badge->setIconSize(dp(16, 16));
    return badge;
}

KLiteButton *createBadge(QWidget *parent, const QVariantMap &entry)
{
    KLiteButton *badge = createBadge(parent);
    badge->setProperty(ClickMapProperty, entry);
    badge->setCursor(Qt::PointingHandCursor);
    badge->setIcon(KGrantwell::getCommonIcon(entry.value("icon_name").toString()));
    badge->setToolTip(entry.value("description").toString());
    return badge;
}

// The map is taken by value, so the caller's own stays unchanged; values already under these two
// keys are replaced.
QVariantMap completeClickMap(QVariantMap clickMap, const QString &buttonName, const QString &position)
{
    clickMap.insert("corvix_action_btn_name", buttonName);
    clickMap.insert("position", position);
    return clickMap;
}

void reportTitlebarClick(KAppRuntimeEnv *env, const QObject *clicked)
{
    if (!env || !clicked)
        return;
    const QString name = clicked->property(ReportNameProperty).toString();
    env->collectData("vas_vortal_titlebar", TelemetryFields{{"name", name}, {"action", "clicked"}});
}

QIcon avatarIcon(const AccountUserInfo &user)
{
    // The neutral picture needs a user id together with an empty path. With nobody signed in, the
    // empty path goes to KPicture instead.
    const bool hasNoPicture = !user.userId.isEmpty() && user.avatarPath.isEmpty();
    return hasNoPicture ? KDrawHelper::loadIcon(":/icons_svg/other/default_avatar.svg")
                        : KPicture::icon(user.avatarPath);
}

void drawAvatarFrame(QPainter *painter, const QRect &rect, const QImage &image)
{
    // The painter's own smoothing skips pixels when it shrinks a picture, which breaks up a thin ring.
    const QSize size = rect.size() * painter->device()->devicePixelRatioF();
    // For a 40 by 40 rect at ratio 1.5 the picture becomes 60 by 60 pixels, which leaves the
    // painter nothing to shrink.
    painter->drawImage(rect, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPen avatarRingPen(const QString &themeClass, int defaultWidth, bool decorated)
{
    const QColor color =
        decorated ? KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, QColor(255, 255, 255, 1))
                  : KDrawHelper::getColorFromTheme(themeClass, "circle", QColor(54, 66, 90, 25));
    // The default width goes through dp() just as the theme's does, so callers pass it unscaled.
    const int width = dp(KDrawHelper::getHintFromTheme(themeClass, "circle", defaultWidth));
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
}

QBrush avatarBrush(const QIcon &icon, const QRect &rect, qreal devicePixelRatio)
{
    // An icon never scales a picture up, and a brush would tile one that is too small.
    const QSize size = rect.size() * devicePixelRatio;
    QPixmap picture = icon.pixmap(size);
    // An icon without a picture leaves the shape unfilled.
    if (picture.isNull())
        return Qt::NoBrush;
    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // At ratio 2, a 32 by 32 rect gets a picture of 64 by 64 pixels; the ratio makes it cover 32
    // units again.
    picture.setDevicePixelRatio(devicePixelRatio);

    QBrush brush(picture);
    // A texture starts at the painter's origin, not at the shape, so it has to be moved to the
    // corner of the rect.
    brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    return brush;
}

#pragma once

#include "tuzlite/account/accounttypes.h"

#include <QBrush>
#include <QIcon>
#include <QImage>
#include <QPen>
#include <QVariantMap>

class KAppRuntimeEnv;
class KLiteButton;
class QPainter;
class QWidget;

// What the widgets of the title bar's account area and of the user panels share.

/// The dynamic property in which a badge or a button keeps what its click asks for.
inline constexpr char ClickMapProperty[] = "corvix";
/// The dynamic property with the name under which a click is reported.
inline constexpr char ReportNameProperty[] = "coll_name";

/// Names \a object for UI automation.
void setSpyName(QObject *object, const char *name);

/// Gives a label, a button or a panel of the kit \a themeClass, as it is called on that widget's surface.
void applySurfaceThemeClass(QWidget *widget, const QString &themeClass);

/// Whether the pointer is on \a widget, whichever widget has the mouse.
bool containsCursor(const QWidget *widget);

/// Takes \a widget out of its parent at once, and deletes it later: a purchase can bring a new configuration while
/// the click on a badge is still being handled.
void discardWidget(QWidget *widget);

/// A membership badge without a picture.
KLiteButton *createBadge(QWidget *parent);
/// The badge for an entry of a configuration's "icon_list", which is also its click map.
KLiteButton *createBadge(QWidget *parent, const QVariantMap &entry);

/// \a clickMap with the name of the clicked button and its place added.
QVariantMap completeClickMap(QVariantMap clickMap, const QString &buttonName, const QString &position);

/// Posts the click telemetry of a widget in the title bar's account area; either argument may be null.
void reportTitlebarClick(KAppRuntimeEnv *env, const QObject *clicked);

/// The user's picture, or a neutral one for a user who has not chosen any. Null for nobody and for a missing file.
QIcon avatarIcon(const AccountUserInfo &user);
/// Paints the decorative picture around an avatar, which may be many times the size of \a rect.
void drawAvatarFrame(QPainter *painter, const QRect &rect, const QImage &image);
/// The pen for the ring around an avatar. A \a decorated avatar has a ring in the colour of the background.
QPen avatarRingPen(const QString &themeClass, int defaultWidth, bool decorated);
/// Fills a shape within \a rect with the picture of \a icon.
QBrush avatarBrush(const QIcon &icon, const QRect &rect, qreal devicePixelRatio);

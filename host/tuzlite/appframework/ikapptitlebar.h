#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QVariantMap>

class QIcon;
class QWidget;

namespace AppFrameWork {

/// The title bar of an app's container, as the app sees it. Owned by the container.
class TUZLITE_EXPORT IKAppTitlebar
{
public:
    /// Shows a clickable subtitle after the title. Only the first call reads \a iconName and \a withSeparator.
    virtual void setTitleWidget(const QString &text, const QString &toolTip, const QString &iconName,
                                bool withSeparator) = 0;
    virtual void setIcon(const QIcon &icon) = 0;
    /// The whole text last given to setTitleWidget(), not the window's title.
    virtual QString title() const = 0;
    /// Appends \a widget to the title area. The bar takes it over.
    virtual void addWidget(QWidget *widget) = 0;
    /// Puts \a widget left of the window buttons and of earlier such widgets. The bar takes it over.
    /// The one option is "withSeparator" (default true).
    virtual void addWidgetEx(QWidget *widget, const QVariantMap &options) = 0;
    virtual int height() const = 0;
    virtual void setUpgradeText(const QString &text) = 0;
    /// Shows or hides those upgrade buttons that the app's metadata enables.
    virtual void setUpgradeVisible(bool visible) = 0;

protected:
    virtual ~IKAppTitlebar();
};

} // namespace AppFrameWork

#pragma once

#include "quorvane_global.h"

#include <QVariantMap>
#include <QWidget>

class KLiteButton;

/// The strip of membership badges beside the title bar's avatar.
class QUORVANE_AUTOTEST_EXPORT KTitlebarUserIconsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KTitlebarUserIconsWidget(QWidget *parent);

    /// Replaces the badges by one for each entry of a configuration's "icon_list".
    void setIconList(const QVariantList &entries);
    /// Replaces the badges by the single one of a VIP card.
    void setDownloadedIcon(const QIcon &icon, const QVariantMap &clickMap);

signals:
    void IconClicked(const QVariantMap &clickMap);

private:
    void removeBadges();
    void addBadge(KLiteButton *badge);
};

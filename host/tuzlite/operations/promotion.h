#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <functional>

/// The runtime's promotion service. It lives in this library because it makes widgets.
namespace vorn::promotion {

struct CampaignParam
{
    QString position;
    QPointer<QWidget> parent;
    QString code;
};

struct CreateWidgetResult
{
    QWidget *widget = nullptr; ///< A child of the campaign's parent; null when there is no such campaign.
};

/// Makes the button of the campaign that the operations configuration has under the code. \a callback runs after this
/// has returned, unless \a context is gone by then.
TUZLITE_EXPORT void createWidget(const CampaignParam &campaign, QObject *context,
                                 const std::function<void(const CreateWidgetResult &)> &callback);

/// A title-bar button for an \a offer with "text", and optionally "tooltip" and "link"; null for one without a text.
/// Its clicks are reported under \a code, with \a fields.
TUZLITE_EXPORT QWidget *createOfferButton(QWidget *parent, const QString &code, const QJsonObject &offer,
                                          const QMap<QString, QString> &fields);

/// Opens the "link" of an offer in the browser; false when it has none that may be opened.
TUZLITE_EXPORT bool openOfferLink(const QJsonObject &offer);

} // namespace vorn::promotion

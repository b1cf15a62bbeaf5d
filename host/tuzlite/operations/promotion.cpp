/*
 * Builds title-bar buttons from campaign offers and opens the offers' links. createWidget fetches
 * a campaign's offers asynchronously and gives the first one to createOfferButton, which reports
 * the button as shown once it is made. A click is reported too, and then goes to openOfferLink.
 */
#include "tuzlite/operations/promotion.h"

#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "vorn/process/kprocess.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorn::promotion {

static constexpr int MaxTextWidth = 140;

void createWidget(const CampaignParam &campaign, QObject *context,
                  const std::function<void(const CreateWidgetResult &)> &callback)
{
    KGrantwell::getCorVixConfigAsync(
        campaign.code, campaign.position, context, [campaign, callback](CorVixStatus, const QList<QJsonObject> &data) {
            // The parent may have been destroyed during the fetch. The callback still runs then,
            // with a null widget, as it does when the list is empty: value(0) gives an offer
            // without a text.
            CreateWidgetResult result;
            if (campaign.parent)
                result.widget =
                    createOfferButton(campaign.parent, campaign.code, data.value(0), {{"position", campaign.position}});
            callback(result);
        });
}

QWidget *createOfferButton(QWidget *parent, const QString &code, const QJsonObject &offer,
                           const QMap<QString, QString> &fields)
{
    const QString text = offer["text"].toString();
    if (text.isEmpty())
        return nullptr;

    auto *button = new KLiteButton(parent);
    button->setObjectName(code);
    button->applyThemeClass("KOfferButton");
    button->setText(QFontMetrics(button->textFont()).elidedText(text, Qt::ElideRight, dp(MaxTextWidth)));
    // Escaped so that markup in the tooltip is not taken for rich text.
    button->setToolTip(offer["tooltip"].toString().toHtmlEscaped());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // Captures copies, since the click comes long after the caller's references have ended.
    QObject::connect(button, &KLiteButton::clicked, button, [=] {
        KGrantwell::collectCorvixClicked(code, "offer", fields);
        openOfferLink(offer);
    });
    KGrantwell::collectCorvixShow(code, fields);
    return button;
}

bool openOfferLink(const QJsonObject &offer)
{
    const QString link = offer["link"].toString();
    // The check comes first, so a link that it refuses never reaches the browser.
    return guardwell::KProcess::checkUrl(link) && QDesktopServices::openUrl(link);
}

} // namespace vorn::promotion

// The advert plug-in: title-bar buttons for the offers that the deployment lists under "adverts".

#include "tuzlite/operations/promotion.h"
#include "vorn/config/deployment.h"

#include <QJsonArray>

// Builds the button for one slot from the entry of that name. With "apps" set to ["a"], appid "a"
// gets a button and "b" gets null; without "apps" the offer suits every app. A slot that is not
// configured gives an empty object, which passes this filter and reaches createOfferButton().
static QWidget *createButton(const QString &slot, QWidget *parent, const QVariantMap &parameters)
{
    const QJsonObject offer = vorn::deployment::value("adverts")[slot].toObject();
    const QString appId = parameters.value("appid").toString();
    if (offer.contains("apps") && !offer["apps"].toArray().contains(appId))
        return nullptr;
    return vorn::promotion::createOfferButton(parent, "billowad_" + slot, offer,
                                              {{"appname", appId},
                                               {"source", parameters.value("src").toString()},
                                               {"csource", parameters.value("csource").toString()}});
}

// C linkage keeps the exported name unmangled, so it can be looked up by that name.
extern "C" Q_DECL_EXPORT QWidget *CreateAdverWidget(QWidget *parent, const QVariantMap &parameters)
{
    return createButton("advert", parent, parameters);
}

extern "C" Q_DECL_EXPORT QWidget *CreatePopularizeWidget(QWidget *parent, const QVariantMap &parameters)
{
    return createButton("promotion", parent, parameters);
}

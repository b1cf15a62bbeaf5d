#include "tuzlite/account/kxtembrounifypaydlg.h"

#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QJsonDocument>

KxTembroUnifyPayDlg::KxTembroUnifyPayDlg(QWidget *parent, int width, int height, bool closeButton, bool draggable,
                                         int dragHeight)
    : KAccountWebDialog(parent, width, height, closeButton, draggable, dragHeight)
{
    setWindowTitle(tr("Membership"));
}

QString KxTembroUnifyPayDlg::pageUrl(Page page, const QString &query)
{
    return KDomainMgr::serviceUrl("pay", (page == TembroPage ? "/pay/tembro?" : "/pay?") + query);
}

void KxTembroUnifyPayDlg::showWindowByQueryString(const QString &query)
{
    showWindow(pageUrl(TembroPage, query));
}

KxCommonJsApi *KxTembroUnifyPayDlg::initJsObject()
{
    KxCommonJsApi *api = KAccountWebDialog::initJsObject();
    connect(api, &KxCommonJsApi::updatevipinfo, this, &KxTembroUnifyPayDlg::recordPurchase, Qt::UniqueConnection);
    return api;
}

void KxTembroUnifyPayDlg::recordPurchase(const QString &info)
{
    // A caller can point the dialog at any page, but only the pay service sells anything.
    if (!KWebAddress::haveSameOrigin(webContainer()->url(), QUrl(KDomainMgr::getDomainUrl("pay"))))
        return;
    const QJsonDocument report = QJsonDocument::fromJson(info.toUtf8());
    const QString type = report["type"].toString();
    if (type.isEmpty())
        return;

    KLocalAccountStore::instance()->updateCurrentUser([&](LocalUser &user) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QMap<QString, MerchandiseInfo> held = user.purchases();
        if (held.contains(type) && !held[type].expireTime.isValid())
            return false; // held for life already
        const QDateTime start = std::max(now, held.contains(type) ? held[type].expireTime : now);
        user.addPurchase({type, report["sku_key"].toString(), report["name"].toString(), now,
                          start.addDays(report["days"].toInt())});
        return true;
    });
}

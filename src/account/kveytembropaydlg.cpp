#include "account/kveytembropaydlg.h"

namespace {
constexpr int Width = 780;
constexpr int Height = 500;
} // namespace

KVeyTembroPayDlg::KVeyTembroPayDlg(QWidget *parent)
    : KxTembroUnifyPayDlg(parent, Width, Height)
{
}

tuzlite::KxCommonJsApi *KVeyTembroPayDlg::initJsObject()
{
    tuzlite::KxCommonJsApi *api = KxTembroUnifyPayDlg::initJsObject();
    if (api)
        connect(api, &KxCommonJsApi::updatevipinfo, this, &KVeyTembroPayDlg::onUpateVipInfo, Qt::UniqueConnection);
    return api;
}

void KVeyTembroPayDlg::closeWindow(CloseReason reason)
{
    emit closePayWindow(QString(), m_vipInfoUpdated);
    KxTembroUnifyPayDlg::closeWindow(reason);
}

void KVeyTembroPayDlg::onUpateVipInfo(const QString &)
{
    m_vipInfoUpdated = true;
}

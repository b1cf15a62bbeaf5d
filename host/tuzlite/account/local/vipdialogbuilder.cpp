#include "tuzlite/account/local/vipdialogbuilder.h"

#include "tuzlite/account/kxtembrounifypaydlg.h"

namespace pelacct {
namespace {

constexpr char AddressProperty[] = "payPageAddress";

} // namespace

void VipDialogBuilder::setParentWidget(QWidget *parent)
{
    m_parent = parent;
}

void VipDialogBuilder::addQueryItem(const QString &key, const QString &value)
{
    if (!m_query.isEmpty())
        m_query += '&';
    m_query += QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
}

QWidget *VipDialogBuilder::build()
{
    const VipDialogBuilder settings = std::exchange(*this, {});
    if (settings.m_query.isEmpty())
        return nullptr;
    auto *dialog = new KxTembroUnifyPayDlg(settings.m_parent);
    dialog->setWindowModality(settings.m_modal ? Qt::WindowModal : Qt::NonModal);
    const auto page = settings.m_tembroPay ? KxTembroUnifyPayDlg::TembroPage : KxTembroUnifyPayDlg::VipPage;
    dialog->setProperty(AddressProperty, KxTembroUnifyPayDlg::pageUrl(page, settings.m_query));
    return dialog;
}

void VipDialogBuilder::show(QWidget *dialog)
{
    if (auto *payDialog = qobject_cast<KxTembroUnifyPayDlg *>(dialog))
        payDialog->showWindow(dialog->property(AddressProperty).toString());
}

} // namespace pelacct

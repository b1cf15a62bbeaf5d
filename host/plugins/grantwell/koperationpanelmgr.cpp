#include "koperationpanelmgr.h"

#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/operations/promotion.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"
#include "tuzlite/util/jsonhelper.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr char Position[] = "pc_operation_panel";
/// How long a user who wants to close an app is kept waiting for a slow service.
constexpr std::chrono::seconds ClosePanelPatience(2);

enum Button { OfferButton = 0, DeclineButton = 1 };
enum Choice { Closed = 0, TookOffer = 1, Declined = 2 };

QString preloadKey(const QString &code, const QVariantMap &filter)
{
    return code + JsonHelper::variantMapSerialize(filter);
}

/// \a receive gets an empty object when the code has no panel, or the service fails.
void fetchPanel(const QString &code, const QVariantMap &filter, QObject *context,
                const std::function<void(const QJsonObject &)> &receive)
{
    KGrantwell::getCorVixConfigAsync(
        code, Position, context, [receive](CorVixStatus, const QList<QJsonObject> &data) { receive(data.value(0)); },
        false, filter);
}

void answer(const OperationPanelRequest &request, OperationPanelRequest::Result result)
{
    if (request.owner && request.onResponse)
        request.onResponse(request.channelCode, result);
}

void openPayDialog(const OperationPanelRequest &request)
{
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    const OperationPanelRequest::PayInfo &pay = request.payInfo;
    const QString query =
        QString("csource=%1&component=%2&position=%3&payconfig=%4")
            .arg(encoded(pay.csource), encoded(pay.component), encoded(pay.payPosition), encoded(pay.payConfig));
    auto *dialog = new KxTembroUnifyPayDlg(request.parent);
    dialog->showWindow(KxTembroUnifyPayDlg::pageUrl(KxTembroUnifyPayDlg::VipPage, query));
}

/// A text of the panel, with the placeholders that the request fills.
QString panelText(const OperationPanelRequest &request, const QJsonValue &value)
{
    QString text = value.toString();
    const QVariantMap replacements = request.extraParams.value("textReplaceMap").toMap();
    for (auto it = replacements.begin(); it != replacements.end(); ++it)
        text.replace('{' + it.key() + '}', it.value().toString());
    return text.replace("{funcName}", request.funcName);
}

QMap<QString, QString> reportFields(const OperationPanelRequest &request)
{
    QMap<QString, QString> fields;
    const QVariantMap extra = request.extraParams.value("extraCollectInfo").toMap();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        fields.insert(it.key(), it.value().toString());
    fields.insert({{"appname", request.appId},
                   {"source", request.src},
                   {"position", request.payInfo.payPosition},
                   {"csource", request.payInfo.csource}});
    return fields;
}

} // namespace

KOperationPanelMgr::KOperationPanelMgr(QObject *parent)
    : QObject(parent)
{
    using Store = KLocalAccountStore;
    for (const auto changed : {&Store::signedOut, &Store::signInFinished, &Store::entitlementsChanged})
        connect(Store::instance(), changed, this, [this] { m_preloaded.clear(); });
}

void KOperationPanelMgr::showPanel(const OperationPanelRequest &request)
{
    auto *deadline = new QTimer(request.parent ? static_cast<QObject *>(request.parent) : this);
    auto *fetching = new QObject(deadline);
    const auto finish = [this, request, deadline](const QJsonObject &panel) {
        deadline->stop();
        deadline->deleteLater();
        present(request, panel);
    };

    const QString key = preloadKey(request.channelCode, request.corvixFilter);
    const bool preloaded = m_preloaded.contains(key);
    connect(deadline, &QTimer::timeout, deadline, [fetching, finish, panel = m_preloaded.take(key)] {
        delete fetching;
        finish(panel);
    });
    if (preloaded)
        return deadline->start(0);

    fetchPanel(request.channelCode, request.corvixFilter, fetching, finish);
    if (!request.appStaysOpen)
        deadline->start(ClosePanelPatience);
}

void KOperationPanelMgr::preloadConfig(const QStringList &codes, const QVariantMap &filter, const QVariantMap &)
{
    for (const QString &code : codes) {
        if (code.isEmpty())
            continue;
        const QString key = preloadKey(code, filter);
        m_preloaded.remove(key);
        fetchPanel(code, filter, this, [this, key](const QJsonObject &panel) { m_preloaded.insert(key, panel); });
    }
}

void KOperationPanelMgr::present(const OperationPanelRequest &request, const QJsonObject &panel)
{
    if (panel["title"].toString().isEmpty()) {
        // The user asked to pay, and whoever sent the request has left that to us.
        if (request.tipTime == OperationPanelRequest::PayTip)
            openPayDialog(request);
        answer(request, OperationPanelRequest::NotShown);
        return;
    }

    const QString name = "operationPanel_" + request.channelCode;
    if (auto *shown = request.parent ? request.parent->findChild<QDialog *>(name) : nullptr) {
        shown->raise();
        answer(request, OperationPanelRequest::Dismissed);
        return;
    }

    auto *dialog = new KLiteContentDlg(request.parent);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(request.modal ? Qt::WindowModal : Qt::NonModal);
    // An offer beside the app leaves the keyboard where it is.
    dialog->setAttribute(Qt::WA_ShowWithoutActivating, !request.modal);
    dialog->setTitle(panelText(request, panel["title"]));
    dialog->setContent(panelText(request, panel["content"]));
    dialog->setButtonText(OfferButton, panel["button"].toString(tr("Upgrade")));
    dialog->setButtonResult(OfferButton, TookOffer);
    dialog->setButtonText(DeclineButton, request.appStaysOpen ? tr("Not now") : tr("Close the app"));
    dialog->setButtonResult(DeclineButton, Declined);
    dialog->setCloseButtonResult(Closed);

    connect(dialog, &QDialog::finished, this, [request, panel, dialog](int choice) {
        dialog->setObjectName({});
        if (choice == TookOffer) {
            KGrantwell::collectCorvixClicked(request.channelCode, "offer", reportFields(request));
            if (!vorn::promotion::openOfferLink(panel))
                openPayDialog(request);
        }
        const bool leave = choice == Declined && !request.appStaysOpen;
        answer(request, leave ? OperationPanelRequest::Leave : OperationPanelRequest::Dismissed);
    });
    dialog->show();
    KGrantwell::collectCorvixShow(request.channelCode, reportFields(request));
}

extern "C" Q_DECL_EXPORT AppOperationPanelMgr *GetAppOperationPanelMgr()
{
    static QPointer<KOperationPanelMgr> manager;
    if (!manager)
        manager = new KOperationPanelMgr(QCoreApplication::instance());
    return manager;
}

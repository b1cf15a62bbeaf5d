// Part of KAppEventsHandler: the feedback and report receivers, and the page or browser that they open.

#include "account/accountlayer.h"
#include "infrastructure/operations/toolbox.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "vorn/config/cmvx.h"

namespace {

// A key in the metadata has the last word: false there wins even when the payload says true.
// Without it, the payload's flag or one of the two frame types is enough. The comparison needs \a
// frame in lower case, as onFeedBackClicked() passes it.
bool wantsPageBrowser(const QVariantMap &payload, const QVariantMap &meta, const QString &frame)
{
    if (meta.contains("useHalyonBrowser"))
        return meta["useHalyonBrowser"].toBool();
    return payload.value("useHalyonBrowser").toBool() || frame == "independent" || frame == "component_modeless";
}

QVariantMap serviceCentreExtras(const QString &productId, const AppFrameWork::AppInfo &app)
{
    QVariantMap extras{
        {"showServiceCenter", true}, {"productId", productId}, {"appId", app.appId}, {"appName", app.appName}};
    // Without a login or with an empty session id the key is left out altogether.
    if (const QString session = isAccountLoggedIn() ? getAccountSessionId() : QString(); !session.isEmpty())
        extras["velto_sid"] = session.toUtf8();
    return extras;
}

} // namespace

void KAppEventsHandler::onFeedBackClicked(const QVariantMap &payload)
{
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    const QString source = meta.value("feedback_from").toString();
    const QString pageId = meta.value("feedback_urlId").toString();
    const QString productId = meta.value("serviceCenterProductID").toString();
    const QString frame = m_runtimeEnv->queryProperty("frmtype").toString().toLower();
    const bool inPageBrowser = wantsPageBrowser(payload, meta, frame);

    // Does nothing when the toolbox offers no such entry.
    const auto showToolboxDialog = [&](const QVariantMap &extras) {
        if (const auto show = resolveToolboxEntries().show_feedback_dialog)
            show(m_containerWidget, pageId, source, extras, nullptr);
    };

    // The first way that fits wins, so the order matters. The toolbox page needs both the source
    // and the page id: with a source alone, a "component" frame that does not want the page
    // browser falls through to the service centre.
    if (vorn::cmvx::support("FeedbackDlgMgr")) {
        KVeyUtil::showFeedbackDialog(source);
    } else if (!source.isEmpty() && !pageId.isEmpty()) {
        showToolboxDialog({});
    } else if (!inPageBrowser && frame == "component") {
        showToolboxDialog(serviceCentreExtras(productId, m_appInfo));
    } else {
        QVariantMap extras;
        const QString uploads = payload.value("fbUploadPaths").toString();
        // Splitting an empty string gives a list of one empty path, for which generateDocID()
        // would make an id, hence the test before it. An empty id means that the index could not
        // be saved; the page then opens without "proofs".
        if (const QString proofs = uploads.isEmpty() ? QString() : generateDocID(uploads.split(';')); !proofs.isEmpty())
            extras["proofs"] = proofs;
        const QString appName = m_runtimeEnv->metaData() ? meta.value("applicationName").toString() : m_appInfo.appName;
        const bool syncToOpenPlatform = meta.value("openPlatform").toMap().value("syncFeedbackToOpenplatform").toBool();
        KVeyUtil::openFeedbackUrl(productId, m_appInfo.appId, appName, inPageBrowser, syncToOpenPlatform, extras);
    }
}

void KAppEventsHandler::onReportClicked(const QVariantMap &)
{
    KVeyUtil::openReportUrl(m_appInfo);
}

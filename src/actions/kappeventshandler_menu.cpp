// Part of KAppEventsHandler: the clicks of the title bar, and the dialogs that they open unless the app takes them.

#include "infrastructure/runtime/kappeventshandler.h"

#include "actions/dialogs/kappaboutdlg.h"
#include "actions/dialogs/kappdeclarationdlg.h"
#include "actions/dialogs/kappqrcodebox.h"
#include "infrastructure/package/packagepath.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

// Finds the event in the table and then works in a fixed order: the pre-handler, transferEvents(),
// and the default if that returned false. A pre-handler therefore sees the click even when the app
// takes it, while a default only stands in for an app that does not. An event without a row is
// dropped.
void KAppEventsHandler::onContainerEvents(const QVariantMap &payload)
{
    using Receiver = void (KAppEventsHandler::*)(const QVariantMap &);
    // A row with two null handlers still has a purpose: MenuClicked must be listed to be passed on
    // at all.
    static constexpr struct
    {
        const char *event;
        Receiver preHandler;
        Receiver byDefault;
    } ContainerEventDefaults[] = {
        {AppEvent::AboutClicked, nullptr, &KAppEventsHandler::onAboutClicked},
        {AppEvent::ActionClicked, &KAppEventsHandler::dcCustomerActionEvent, nullptr},
        {AppEvent::CreateLnkClicked, nullptr, &KAppEventsHandler::onCreateLnkClicked},
        {AppEvent::ReportClicked, nullptr, &KAppEventsHandler::onReportClicked},
        {AppEvent::DeclareClicked, nullptr, &KAppEventsHandler::onDeclareClicked},
        {AppEvent::FeedBackClicked, nullptr, &KAppEventsHandler::onFeedBackClicked},
        {AppEvent::CustomerServiceClicked, nullptr, &KAppEventsHandler::onCustomerServiceClicked},
        {AppEvent::MenuClicked, nullptr, nullptr},
    };

    const QString event = payload.value("event").toString();
    for (const auto &entry : ContainerEventDefaults) {
        if (event != QLatin1String(entry.event))
            continue;
        if (entry.preHandler)
            (this->*entry.preHandler)(payload);
        if (!transferEvents(event, payload) && entry.byDefault)
            (this->*entry.byDefault)(payload);
        return;
    }
}

void KAppEventsHandler::dcCustomerActionEvent(const QVariantMap &args)
{
    const QMap<QString, QString> fields{{"name", args.value("name").toString()}, {"action", "clicked"}};
    m_runtimeEnv->collectData("vas_vortal_assistmenu", fields);
}

void KAppEventsHandler::onAboutClicked(const QVariantMap &)
{
    // "appicon" names a file of the package as the other icons do; "appiconpath" is the path that the loader found.
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    QString icon = packageIconName(meta.value("pluginDir").toString(), meta.value("appicon").toString());
    if (icon.isEmpty())
        icon = meta.value("appiconpath").toString();
    KAppAboutDlg::showDialog(icon, m_appInfo, meta, m_containerWidget);
}

void KAppEventsHandler::onDeclareClicked(const QVariantMap &)
{
    KAppDeclarationDlg::showDialog(m_containerWidget, m_runtimeEnv->metaDataMap());
}

void KAppEventsHandler::onCustomerServiceClicked(const QVariantMap &)
{
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    // A missing type ends here too, as it reads as an empty string.
    if (meta.value("customServiceType").toString() != "qrcode")
        return;

    const QString code = meta.value("customServiceQRCode").toString();
    // A leading slash means a file of the package, looked up from "pluginDir"; other names are Qt
    // resources, so "a/b.png" becomes ":/a/b.png".
    QPixmap image = QPixmap::fromImage(
        KPicture::read(code.startsWith('/') ? packageFilePath(meta.value("pluginDir").toString(), code) : ":/" + code));
    if (!image.isNull()) {
        const qreal ratio = m_containerWidget ? m_containerWidget->devicePixelRatioF() : 1;
        // Scaled to device pixels and then marked with the ratio, so that the picture keeps its
        // logical size but uses the full resolution: at a ratio of 2, 180 units become 360 pixels.
        // A picture that is not square gets stretched.
        image = image.scaled(dp(180, 180) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }

    auto *box = new KAppQRCodeBox(m_containerWidget, image, meta.value("customServiceDescription").toString(),
                                  Qt::Dialog | Qt::FramelessWindowHint);
    // These measures depend on each other: 32 + 180 + 32 is the box width of 244, and 40 + 180 +
    // 12 puts the text about 232 down, which leaves 51 of the 283 for it.
    box->setContentsMargins(dp(32, 40, 32, 32));
    box->setTextSpacing(dp(12));
    box->setBoxSize(dp(244, 283));
    KDrawHelper::setObjectThemeClassName(box, "CustSvrQRCode");
    box->setWindowTitle(m_appInfo.appName);
    // show() returns at once and no pointer is kept, so the box has to delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Has to come before show(): as a window the box would otherwise act as a popup and not be
    // centred, and Escape would hide it without deleting it.
    box->setPopupMode(false);
    box->createCloseButton();
    box->show();
}

#include "jsengine/objects/kjobjappframeimage.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "jsengine/tasks/kgleamproxy.h"
#include "jsengine/tasks/kthreadasynctask.h"
#include "jsengine/tasks/scriptreplies.h"
#include "plugins/snapwell/snapwellapi.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "vorn/packages/siblinglibrary.h"

#include <QPointer>
#include <QWidget>

namespace {

const char NoContainer[] = "container empty";
constexpr qint64 GrabFlags = 0x4000200;

/// Scans \a image and answers \a callback exactly once, whether or not the scan can start, unless \a owner ends
/// first: the scan, which the library alone can end, then goes on without anyone waiting for it.
void correctPerspective(KGleamProxy *proxy, QObject *owner, const QString &path, const ImageToCorrect &image,
                        const ScriptCallback &callback)
{
    // The path alone would not tell two scans of one file apart.
    static quint64 scanCount = 0;
    const QString scanId = path + '#' + QString::number(++scanCount);

    // Connected first, because the library may answer before it returns. The owner is the context, so this goes
    // with it.
    const auto connection = std::make_shared<QMetaObject::Connection>();
    const auto finish = [=](const QString &id, const QList<float> &values, int status) {
        if (id != scanId || !QObject::disconnect(std::exchange(*connection, {})))
            return;
        // Straightening and encoding a photo take as long as decoding it.
        KThreadAsyncTask::runAsync(
            owner,
            [=](const KThreadAsyncTask::StopRequested &stopRequested) {
                return correctImage(proxy, image, values, status, stopRequested);
            },
            [callback](const QVariant &correction) { replyWithCorrectedImage(callback, correction); });
    };
    *connection = QObject::connect(proxy, &KGleamProxy::quardScannerFinished, owner, finish);
    if (!proxy->quardScanner(scanId, image.pixels))
        QMetaObject::invokeMethod(
            owner, [=] { finish(scanId, {}, KGleamProxy::ScanFailed); }, Qt::QueuedConnection);
}

} // namespace

void KJObjAppFrameImage::registerMethods(JSMembers<KJObjAppFrameImage> &members)
{
    using Self = KJObjAppFrameImage;
    members.method("ocrGrabText", &Self::ocrGrabText, {{VT_CORE_JSON, "appinfo"}});
    members.method("ocrGrabTextV2", &Self::ocrGrabTextV2, {{VT_VARIANT}});
    members.method("perspectiveCorrection", &Self::perspectiveCorrection, {{VT_CORE_JSON}, {VT_VARIANT}});
    members.method("imageToPng", &Self::imageToPng, {{VT_CORE_JSON}, {VT_VARIANT}});
}

HRESULT KJObjAppFrameImage::ocrGrabText(const JSCall &call)
{
    if (call.arguments.count() == 0)
        return call.refuse(Refusal::InvalidOptions, E_FAIL);
    const auto options = call.options();
    if (!options)
        return call.refuse(Refusal::NoJson);
    if (options->value("appId").toString().isEmpty())
        return call.refuse(Refusal::NoAppId, E_FAIL);
    const QString source = options->value("src").toString();
    if (source.isEmpty())
        return call.refuse("empty src", E_FAIL);
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse("appRuntimeEnv empty");
    AppFrameWork::IKAppContainer *container = app->getAppContianer();
    const QPointer<QWidget> widget = app->containerWidget();
    if (!widget)
        return call.refuse(NoContainer);

    vorn::SiblingLibrary library("snapwell");
    if (!library.isLoaded())
        return call.refuse("snapwell load error", E_FAIL);
    const auto trigger = library.resolve<snapwell::Trigger>("trigger");
    if (!trigger)
        return call.refuse("trigger empty", E_FAIL);

    widget->showMinimized();
    const snapwell::GrabRequest request{{{"flags", GrabFlags}, {"from", source}, {"ocrOnly", true}}};
    trigger(&request);
    // The grab runs an event loop, in which the app may have been closed.
    if (!widget)
        return call.refuse(NoContainer);
    container->showContainer(AppFrameWork::IKAppContainer::ShowNormal);
    return S_OK;
}

HRESULT KJObjAppFrameImage::ocrGrabTextV2(const JSCall &call)
{
    return call.refuse("screengrab failed", E_FAIL);
}

HRESULT KJObjAppFrameImage::perspectiveCorrection(const JSCall &call)
{
    if (call.arguments.count() != 2)
        return call.refuse(Refusal::InvalidOptions, E_FAIL);
    const auto opening = call.optionsAndApp();
    if (!opening)
        return S_FALSE;
    const auto &[options, app] = *opening;

    KGleamProxy *proxy = KGleamProxy::instance();
    proxy->init(app->getAppStartInfo());
    const QString path = options.value("path").toString();
    const ScriptCallback callback{call.context, call.arguments[1]};
    // A photo takes a while to decode, and the page goes on meanwhile. All of it is work of the calling document, and
    // ends with it.
    const QPointer<QObject> owner = call.document();
    KThreadAsyncTask::runAsync(
        owner, [path](const KThreadAsyncTask::StopRequested &) { return readImageToCorrect(path); },
        [proxy, owner, path, callback](const QVariant &image) {
            correctPerspective(proxy, owner, path, image.value<ImageToCorrect>(), callback);
        });
    return S_OK;
}

HRESULT KJObjAppFrameImage::imageToPng(const JSCall &call)
{
    if (call.arguments.count() == 0)
        return call.refuse(Refusal::InvalidOptions, E_FAIL);
    const auto options = call.options();
    if (!options)
        return call.refuse(Refusal::NoJson);

    const QString base64 = options->value("data").toString();
    const ScriptCallback callback{call.context, call.arguments[1]};
    KThreadAsyncTask::runAsync(
        call.document(),
        [base64](const KThreadAsyncTask::StopRequested &stopRequested) {
            return encodeImageAsPng(QByteArray::fromBase64(base64.toLatin1()), stopRequested);
        },
        [callback](const QVariant &result) { replyWithImageResult(callback, result); });
    return S_OK;
}

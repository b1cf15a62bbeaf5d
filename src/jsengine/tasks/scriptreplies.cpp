#include "jsengine/tasks/scriptreplies.h"

#include "jsengine/tasks/kgleamproxy.h"
#include "tuzlite/script/ituzjscore.h"
#include "tuzlite/script/kjsapiutil.h"
#include "tuzlite/script/kjsonvalue.h"
#include "tuzlite/skin/kpicture.h"

#include <QBuffer>

namespace {

constexpr int StrongestCompression = 0;

QString toPngBase64(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", StrongestCompression);
    return QString::fromLatin1(buffer.data().toBase64());
}

} // namespace

void deliverScriptReply(const ScriptCallback &callback, bool success, const QVariant &result)
{
    ITUZJSCore *core = tuzlite::GetTUZJSCore();
    if (!core)
        return;
    const KJSVariant reply =
        KJSApiUtil::fromQVariant(QVariantMap{{"code", success}, {"errormsg", ""}, {"result", result}});
    core->callbackInvoker()->invoke(callback.context, callback.function, {reply});
}

QVariant encodeImageAsPng(const QByteArray &bytes, const StopRequested &stopRequested)
{
    const QImage image = KPicture::fromData(bytes, KPicture::PhotoSide);
    if (stopRequested())
        return {};
    return image.isNull() ? QVariantMap() : QVariantMap{{"data", toPngBase64(image)}};
}

void replyWithImageResult(const ScriptCallback &callback, const QVariant &result)
{
    deliverScriptReply(callback, !result.toMap().isEmpty(), result);
}

void replyWithStatus(const ScriptCallback &callback, int status)
{
    deliverScriptReply(callback, status == 0, status);
}

QVariant readImageToCorrect(const QString &path)
{
    const QImage picture = KPicture::read(path, KPicture::PhotoSide);
    return QVariant::fromValue(ImageToCorrect{picture, picture.convertToFormat(QImage::Format_ARGB32)});
}

QVariant correctImage(const KGleamProxy *proxy, const ImageToCorrect &image, const QList<float> &values, int status,
                      const StopRequested &stopRequested)
{
    const bool scanned = status == 0 && values.size() >= gleamkit::ScanValueCount;
    const bool found = scanned && values[gleamkit::Confidence] > values[gleamkit::RequiredConfidence];
    const QImage corrected = found ? proxy->perspectiveTransform(image.pixels, values) : QImage();
    if (stopRequested())
        return {};
    const bool success = found ? !corrected.isNull() : scanned;
    return QVariantMap{{"code", success}, {"result", toPngBase64(corrected.isNull() ? image.picture : corrected)}};
}

void replyWithCorrectedImage(const ScriptCallback &callback, const QVariant &correction)
{
    const QVariantMap reply = correction.toMap();
    deliverScriptReply(callback, reply.value("code").toBool(), reply.value("result"));
}

void replyPanelResult(IJSFunction *function, const QString &channelCode, int result)
{
    if (!function)
        return;
    const auto outcome = KJSONValue::create();
    outcome->SetString("channelCode", channelCode);
    outcome->SetInt("result", result);
    KJSVariant reply;
    KJSApiUtil::setRetVal(reply, true, {}, outcome.get());
    function->call({reply});
}

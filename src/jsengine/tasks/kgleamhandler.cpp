#include "jsengine/tasks/kgleamhandler.h"

KgleamHandler::KgleamHandler(const QString &identifier, const QImage &image, QObject *parent)
    : QObject(parent)
    , m_identifier(identifier)
    , m_image(image.convertToFormat(QImage::Format_ARGB32))
{
}

KQuardScannerHandler::KQuardScannerHandler(const QString &identifier, const QImage &image, QObject *parent)
    : KgleamHandler(identifier, image, parent)
    , m_callback([this](const float *values, int code) { answer(values, code); })
{
}

void KQuardScannerHandler::answer(const float *values, int code)
{
    const QList<float> list = values ? QList<float>(values, values + gleamkit::ScanValueCount) : QList<float>();
    // The last thing that the library's thread does with this object, which may be deleted from here on.
    QMetaObject::invokeMethod(this, [this, list, code] {
        emit quardScannerFinished(identifier(), list, code);
        deleteLater();
    });
}

#include "jsengine/tasks/kgleamhandler.h"

#include "tuzlite/apps/kcoreapplication.h"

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
    if (KCoreApplication *host = KCoreApplication::instance())
        m_scan = host->asyncScheduler()->startJob();
}

void KQuardScannerHandler::answer(const float *values, int code)
{
    // Ends with this call, after the last use of this object, which the GUI thread may delete from then on.
    const tuzlite::KAsyncJob scan = std::move(m_scan);
    const QList<float> list = values ? QList<float>(values, values + gleamkit::ScanValueCount) : QList<float>();
    QMetaObject::invokeMethod(this, [this, list, code] {
        emit quardScannerFinished(identifier(), list, code);
        deleteLater();
    });
}

#include "jsengine/tasks/kgleamproxy.h"

#include "jsengine/tasks/kgleamhandler.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "vorn/config/pluginconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <algorithm>

namespace {

const char LibraryName[] = "gleamkit";
constexpr int Argb32Channels = 4;

} // namespace

KGleamProxy::KGleamProxy(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<float>>();
}

KGleamProxy::~KGleamProxy()
{
    aboutToQuitProxy();
    if (m_library.isLoaded())
        m_library.unload();
}

KGleamProxy *KGleamProxy::instance()
{
    static QPointer<KGleamProxy> proxy;
    if (!proxy)
        proxy = new KGleamProxy(QCoreApplication::instance());
    return proxy;
}

template <typename Function>
bool KGleamProxy::resolve(Function &function, const char *symbol)
{
    function = reinterpret_cast<Function>(m_library.resolve(symbol));
    return function;
}

bool KGleamProxy::init(const AppFrameWork::AppStartInfo &info)
{
    const QMutexLocker state(&m_libraryState);
    if (m_initialised)
        return true;
    const auto dependency = std::find_if(info.pairs.begin(), info.pairs.end(),
                                         [](const auto &pair) { return pair.first.toLower() == LibraryName; });
    if (dependency == info.pairs.end() || dependency->second.isEmpty())
        return false;

    m_library.setFileName(QDir(dependency->second).filePath(vorn::getLibFileName(LibraryName)));
    m_initialised = m_library.load() && resolve(m_init, "KgleamInit") && resolve(m_unInit, "KgleamUnInit")
                    && resolve(m_detectAngle, "AngleDetection") && resolve(m_scan, "QuardScanner")
                    && resolve(m_transform, "QuardScannerPerspectiveTransformation")
                    && resolve(m_takeResult, "GetQuardScannerDstImageData") && m_init();
    return m_initialised;
}

bool KGleamProxy::quardScanner(const QString &identifier, const QImage &image)
{
    if (!m_initialised || image.isNull())
        return false;
    auto *handler = new KQuardScannerHandler(identifier, image, this);
    connect(handler, &KQuardScannerHandler::quardScannerFinished, this, &KGleamProxy::quardScannerFinished);
    if (m_scan(handler->pixels(), handler->width(), handler->height(), handler->channels(), handler->callback()) == 0)
        return true;
    handler->deleteLater();
    return false;
}

QImage KGleamProxy::perspectiveTransform(const QImage &image, const QList<float> &values) const
{
    const QMutexLocker state(&m_libraryState);
    if (!m_initialised || image.isNull() || values.size() < gleamkit::ScanValueCount)
        return {};
    const KgleamHandler input({}, image);
    const QVector<float> scan = values.toVector();
    int width = input.width();
    int height = input.height();
    int channels = Argb32Channels;
    if (m_transform(input.pixels(), input.width(), input.height(), input.channels(), scan.constData(), &width, &height,
                    &channels)
        != 0)
        return {};
    QImage result(width, height, QImage::Format_ARGB32);
    return !result.isNull() && m_takeResult(result.bits()) == 0 ? result : QImage();
}

void KGleamProxy::aboutToQuitProxy()
{
    const QMutexLocker state(&m_libraryState);
    if (std::exchange(m_initialised, false))
        m_unInit();
}

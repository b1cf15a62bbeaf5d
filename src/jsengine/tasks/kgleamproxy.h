#pragma once

#include "plugins/gleamkit/gleamkitapi.h"
#include "quorvane_global.h"

#include <QImage>
#include <QLibrary>
#include <QMutex>

namespace AppFrameWork {
struct AppStartInfo;
}

/// The process's way to the image library gleamkit, which an app names among its dependencies. GUI thread only, but
/// for perspectiveTransform().
class QUORVANE_AUTOTEST_EXPORT KGleamProxy : public QObject
{
    Q_OBJECT

public:
    static constexpr int ScanFailed = -1;

    /// A child of the application object. It goes after the application's background work (tuzlite::KAsyncScheduler),
    /// which may use it until then.
    static KGleamProxy *instance();
    ~KGleamProxy() override;

    bool isInited() const { return m_initialised; }
    /// Does nothing once it has succeeded.
    bool init(const AppFrameWork::AppStartInfo &info);

    /// True when the scan has started; quardScannerFinished() then follows, possibly before this returns.
    bool quardScanner(const QString &identifier, const QImage &image);
    /// \a values are those of a scan. A null image on any failure. Any thread.
    QImage perspectiveTransform(const QImage &image, const QList<float> &values) const;

public slots:
    void aboutToQuitProxy();

signals:
    void angleDetectionFinished(const QString &identifier, int angle, int code);
    void quardScannerFinished(const QString &identifier, const QList<float> &values, int code);

private:
    explicit KGleamProxy(QObject *parent);

    template <typename Function>
    bool resolve(Function &function, const char *symbol);

    /// Held while the library is set up or released, and while it straightens a picture, which it keeps for the next
    /// call: scans may start meanwhile, but no other thread may do either.
    mutable QMutex m_libraryState;
    QLibrary m_library;
    bool m_initialised = false;
    gleamkit::Init m_init = nullptr;
    gleamkit::UnInit m_unInit = nullptr;
    gleamkit::DetectAngle m_detectAngle = nullptr;
    gleamkit::Scan m_scan = nullptr;
    gleamkit::Transform m_transform = nullptr;
    gleamkit::TakeResult m_takeResult = nullptr;
};

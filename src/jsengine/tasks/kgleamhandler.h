#pragma once

#include "plugins/gleamkit/gleamkitapi.h"
#include "tuzlite/script/kasyncscheduler.h"

#include <QImage>
#include <QObject>

/// The input of one call of the image library, kept for as long as the library may read it.
class KgleamHandler : public QObject
{
    Q_OBJECT

public:
    /// \a image must not be null.
    KgleamHandler(const QString &identifier, const QImage &image, QObject *parent = nullptr);

    const QString &identifier() const { return m_identifier; }
    const uchar *pixels() const { return m_image.constBits(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    int channels() const { return m_image.bytesPerLine() / m_image.width(); }

private:
    const QString m_identifier;
    const QImage m_image;
};

/// One scan. It counts as background work of the process until the library has answered, and then deletes itself.
class KQuardScannerHandler : public KgleamHandler
{
    Q_OBJECT

public:
    KQuardScannerHandler(const QString &identifier, const QImage &image, QObject *parent);

    /// For the library to call, once, on any thread.
    const gleamkit::ScanCallback *callback() const { return &m_callback; }

signals:
    /// Emitted on the handler's own thread. \a values is empty when the library gave none.
    void quardScannerFinished(const QString &identifier, const QList<float> &values, int code);

private:
    void answer(const float *values, int code);

    const gleamkit::ScanCallback m_callback;
    tuzlite::KAsyncJob m_scan;
};

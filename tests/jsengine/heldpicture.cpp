// A picture format whose decoding lasts until the test lets it end, so that a test can catch the decoding under way.
// A held picture is the text "QVHELD <path>". Decoding one says so on stderr, and waits until a file appears under the
// path, then gives a green picture. On the application's main thread, where the waiting would hold up the test itself,
// it gives a red one at once.

#include "support/patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QThread>

#include <cstdio>

namespace {

const QByteArray Magic = "QVHELD ";
constexpr int Side = 16;
constexpr int PollMs = 10;

} // namespace

class HeldPictureHandler final : public QImageIOHandler
{
public:
    static bool canRead(QIODevice *device) { return device && device->peek(Magic.size()) == Magic; }

    bool canRead() const override
    {
        if (!canRead(device()))
            return false;
        setFormat("held");
        return true;
    }

    bool read(QImage *image) override
    {
        const QString release = QFile::decodeName(device()->readAll().mid(Magic.size()).trimmed());
        const bool onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        if (!onMainThread) {
            std::fprintf(stderr, "heldpicture: holding until %s\n", qPrintable(release));
            std::fflush(stderr);
            const QDeadlineTimer patience(Patience);
            while (!QFile::exists(release) && !patience.hasExpired())
                QThread::msleep(PollMs);
        }
        *image = QImage(Side, Side, QImage::Format_RGB32);
        image->fill(onMainThread ? Qt::red : Qt::green);
        return true;
    }

    bool supportsOption(ImageOption option) const override { return option == Size; }
    QVariant option(ImageOption option) const override { return option == Size ? QSize(Side, Side) : QVariant(); }
};

class HeldPicturePlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "heldpicture.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        const bool held = format == "held" || (format.isEmpty() && HeldPictureHandler::canRead(device));
        return held ? CanRead : Capabilities();
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new HeldPictureHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "heldpicture.moc"

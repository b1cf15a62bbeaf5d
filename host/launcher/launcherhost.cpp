#include "launcher/launcherhost.h"

#include "vorn/dirs.h"
#include "vorn/ipc/localserver.h"
#include "vorn/ipc/localsocket.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QtEndian>

#include <string_view>

namespace {

// On the socket a message is its size in bytes, then its units.
constexpr int HeaderSize = vorn::localsocket::ChannelHeaderBytes;
static_assert(HeaderSize == sizeof(quint32));

bool isWholeMessage(const QByteArray &bytes)
{
    return bytes.size() >= HeaderSize && qFromLittleEndian<quint32>(bytes.data()) == quint32(bytes.size() - HeaderSize);
}

QString socketName(const QString &instanceId, const char16_t *channel)
{
    return QString::fromUtf16(channel) + instanceId;
}

class ReceivedBuffer final : public IKMemBuffer
{
public:
    explicit ReceivedBuffer(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }

    bool resize(int bytes) override
    {
        m_bytes.resize(bytes);
        return true;
    }
    int size() const override { return m_bytes.size(); }
    char16_t *data() override { return reinterpret_cast<char16_t *>(m_bytes.data()); }

private:
    QByteArray m_bytes;
};

/// Listening needs Qt Network, which a launcher that hands its launch over never loads: the library that listens comes
/// with the first receiver, when the library that registers it has loaded Qt Network already.
vorn::CreateLocalServer serverFactory(QString *error)
{
    static QString failure;
    static const auto create = [] {
        QLibrary library(vorn::dirs::frameworks() + '/' + QUORVANE_LOCALSERVER_FILE);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto resolved = reinterpret_cast<vorn::CreateLocalServer>(library.resolve(vorn::CreateLocalServerSymbol));
        if (!resolved)
            failure = library.errorString();
        return resolved;
    }();
    if (!create)
        *error = "the library that listens cannot be loaded: " + failure;
    return create;
}

} // namespace

LauncherHost::LauncherHost() = default;

LauncherHost::~LauncherHost() = default;

LauncherHost &LauncherHost::instance()
{
    static LauncherHost host;
    return host;
}

bool LauncherHost::isReady() const
{
    return QCoreApplication::instance();
}

void LauncherHost::registerReceiver(const char16_t *channel, void *context, Receiver receiver)
{
    // Owns the server, and ends with it the deliveries that are still queued.
    QObject *const receiving = m_receivers.emplace_back(std::make_unique<QObject>()).get();
    const auto handler = [this, receiving, name = std::u16string(channel), context,
                          receiver](const QByteArray &bytes) -> vorn::LocalServer::Answer {
        if (!isWholeMessage(bytes))
            return false;
        // Queued: the sender should not have to wait for a dialog that the receiver opens.
        const auto deliver = [name, context, receiver, units = bytes.mid(HeaderSize)] {
            ReceivedBuffer buffer(units);
            receiver(context, name.c_str(), &buffer);
        };
        if (!QMetaObject::invokeMethod(receiving, deliver, Qt::QueuedConnection))
            return false;
        return {true, name == LaunchChannel ? m_packageWords : QByteArray()};
    };

    QString error;
    const vorn::CreateLocalServer create = serverFactory(&error);
    if (QObject *server =
            create ? create(&isWholeMessage, handler, socketName(QString::fromUtf16(instanceId()), channel), &error)
                   : nullptr)
        server->setParent(receiving);
    else
        qWarning("Later launches cannot reach this process: %s", qUtf8Printable(error));
}

void LauncherHost::unregisterReceivers()
{
    m_receivers.clear();
    // They spoke for the app that the receivers took launches of.
    m_packageWords.clear();
}

namespace {

vorn::localsocket::Delivery sendUnits(const QString &name, const void *units, int size, QByteArray *words = nullptr)
{
    QByteArray bytes(HeaderSize, 0);
    qToLittleEndian<quint32>(size, bytes.data());
    bytes.append(static_cast<const char *>(units), size);
    return vorn::localsocket::send(name, bytes, vorn::localsocket::MaxConnectionBytes, nullptr, words);
}

} // namespace

bool LauncherHost::send(const char16_t *targetInstanceId, const char16_t *channel, IKMemBuffer *message)
{
    // The framework's entry hands this process's launch over, which the app's process answers with its words.
    const bool handsOver = m_receivers.empty() && std::u16string_view(targetInstanceId) == m_instanceId;
    QByteArray words;
    const bool accepted = sendUnits(socketName(QString::fromUtf16(targetInstanceId), channel), message->data(),
                                    message->size(), handsOver ? &words : nullptr)
                          == vorn::localsocket::Delivery::Accepted;
    if (accepted && handsOver)
        m_handOverWords = words;
    return accepted;
}

vorn::localsocket::Delivery LauncherHost::sendText(const QString &targetInstanceId, const char16_t *channel,
                                                   const QString &text, qsizetype *bytes, QByteArray *words)
{
    const QString name = socketName(targetInstanceId, channel);
    // The channel would take more in UTF-16, but a message is measured alike on every road.
    *bytes = text.toUtf8().size();
    if (*bytes > vorn::localsocket::MaxMessageBytes) {
        return vorn::localsocket::hasListener(name) ? vorn::localsocket::Delivery::TooLarge
                                                    : vorn::localsocket::Delivery::NoListener;
    }
    return sendUnits(name, text.utf16(), text.size() * int(sizeof(QChar)), words);
}

extern "C" Q_DECL_EXPORT void GetHostInterface(IKHostInterface **interface)
{
    *interface = &LauncherHost::instance();
}

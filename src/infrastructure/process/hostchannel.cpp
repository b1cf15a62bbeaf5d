/*
 * Exchanges text with the launcher through an interface that the running program may export.
 * Outgoing text is wrapped in a KHostMemBufferImpl and sent on one fixed channel; incoming buffers
 * on that channel become calls of the receiver's onIpcMessage slot. The public functions test
 * host() before they use it.
 */
#include "infrastructure/process/hostchannel.h"

#include "os/modulepath.h"
#include "tuzlite/util/jsonhelper.h"
#include "vorn/ipc/packagewords.h"

#include <QObject>

namespace {

constexpr const char16_t *Channel = LaunchChannel;
constexpr int UnitSize = sizeof(char16_t);

IKHostInterface *host()
{
    // The lookup runs once, and a null result is kept as well, so a program without the symbol is
    // not asked again.
    static IKHostInterface *const interface = [] {
        using GetHostInterface = void (*)(IKHostInterface **);
        IKHostInterface *result = nullptr;
        if (void *function = os::programSymbol("GetHostInterface"))
            reinterpret_cast<GetHostInterface>(function)(&result);
        return result;
    }();
    return interface;
}

// Callers must have checked host(), which is used here untested. The buffer lives until this call
// returns.
bool send(const char16_t *target, const QString &text)
{
    KHostMemBufferImpl buffer(text);
    return host()->send(target, Channel, &buffer);
}

void onTransmission(void *context, const char16_t *channel, IKMemBuffer *message)
{
    if (!context || !channel || !message || std::u16string_view(channel) != Channel)
        return;
    // The size is in bytes, so 10 bytes make 5 characters. The text is copied, so a slot call
    // queued to another thread does not depend on the message buffer.
    const QString text(reinterpret_cast<const QChar *>(message->data()), message->size() / UnitSize);
    QMetaObject::invokeMethod(static_cast<QObject *>(context), "onIpcMessage", Q_ARG(QString, text));
}

} // namespace

bool hasHostChannel()
{
    return host();
}

void registerHostReceiver(QObject *receiver)
{
    // Nothing is registered, and the caller is not told, while the interface is not ready.
    if (host() && host()->isReady())
        host()->registerReceiver(Channel, receiver, &onTransmission);
}

void unregisterHostReceiver()
{
    if (host())
        host()->unregisterReceivers();
}

void setHostInstanceId(const QString &instanceId)
{
    if (host())
        host()->setInstanceId(instanceId.toStdU16String().c_str());
}

bool sendToHost(const QVariantMap &message)
{
    return sendTextToHost(JsonHelper::convertVariantToString(message));
}

bool sendTextToHost(const QString &text)
{
    return host() && send(host()->instanceId(), text);
}

bool sendToInstance(const QString &targetInstanceId, const QVariantMap &message)
{
    return host() && send(targetInstanceId.toStdU16String().c_str(), JsonHelper::convertVariantToString(message));
}

void reportFailureToHost(const QString &reason)
{
    if (host())
        host()->reportLaunchFailure(reason.toStdU16String().c_str());
}

void reportPackageProblemsToHost(const QStringList &problems)
{
    if (host())
        host()->reportPackageWords(
            QString::fromUtf8(vorn::localsocket::packageWords(problems)).toStdU16String().c_str());
}

// The units are copied without a terminating NUL, so size() is twice the text's length: "abc"
// gives 6 bytes.
KHostMemBufferImpl::KHostMemBufferImpl(const QString &text)
    : m_units(text.utf16(), text.utf16() + text.size())
{
}

bool KHostMemBufferImpl::resize(int bytes)
{
    m_units.resize(qMax(bytes, 0) / UnitSize + 1);
    return true;
}

int KHostMemBufferImpl::size() const
{
    return int(m_units.size()) * UnitSize;
}

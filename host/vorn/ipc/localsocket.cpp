/*
 * Maps a name to the path of a socket and hands one message to whoever listens there. send() and
 * hasListener() both go through path(), so a probe and a message for one name reach the same
 * socket. send() bounds its exchange by timeout() and reports the outcome as a Delivery.
 */
#include "vorn/ipc/localsocket.h"

#include "os/localstream.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

namespace vorn::localsocket {

namespace {

constexpr int DefaultTimeoutMs = 15000;
constexpr int MaxPathBytes = 107;
constexpr int ShortNameLength = 16;

} // namespace

QString adoptedAppName(const QString &appId)
{
    return QString("prestart_%1_event_name_3EE1414D2D23").arg(appId);
}

QString path(const QString &name)
{
    const QString runtime = dirs::runtime();
    if (runtime.isEmpty())
        return {};
    const QString folder = runtime + '/';
    // Percent-encoding turns a slash into "%2F", so a name stays one file name inside the folder.
    const QByteArray fileName = QUrl::toPercentEncoding(name);
    // Counted in encoded bytes, not QString units: after a folder of 20 bytes, a file name of 87
    // still fits, and one of 88 gives way to the first 16 hexadecimal digits of its digest.
    if (QFile::encodeName(folder).size() + fileName.size() <= MaxPathBytes)
        return folder + fileName;
    return folder + QCryptographicHash::hash(fileName, QCryptographicHash::Sha256).toHex().left(ShortNameLength);
}

int timeout()
{
    const int configured = KPluginsSettings("quorframe").value("ipcTimeout").toInt();
    // toInt() gives 0 for a missing or non-numeric value, so that takes the default, as a negative
    // one does.
    return configured > 0 ? configured : DefaultTimeoutMs;
}

Delivery send(const QString &name, const QByteArray &message, int maxBytes, qint64 *listener, QByteArray *words)
{
    os::LocalStream stream(path(name));
    // Tested before the size, so TooLarge also tells the caller that somebody listens.
    if (!stream.isOpen())
        return Delivery::NoListener;
    // The listener would drop it, and only after reading all that fits.
    if (message.size() > maxBytes)
        return Delivery::TooLarge;
    char reply = 0;
    switch (stream.exchange(message, timeout(), &reply, words, MaxWordsBytes)) {
    case os::LocalStream::Result::Answered:
        if (listener)
            *listener = stream.peerProcessId();
        // A byte other than AcceptedReply counts as a refusal.
        return reply == AcceptedReply ? Delivery::Accepted : Delivery::Refused;
    case os::LocalStream::Result::Closed:
        return Delivery::NoListener;
    case os::LocalStream::Result::TimedOut:
        break;
    }
    return Delivery::TimedOut;
}

bool hasListener(const QString &name)
{
    return os::LocalStream(path(name)).isOpen();
}

QString noAnswerText(const QString &appId)
{
    return QString("\"%1\" is already running, but does not answer").arg(appId);
}

QString tooLargeText(const QString &appId, qsizetype bytes)
{
    constexpr int BytesPerMiB = 1024 * 1024;
    return QString("\"%1\" is already running, but this launch is too large to hand over: its message takes %2 bytes, "
                   "and one may take at most %3 MiB")
        .arg(appId)
        .arg(bytes)
        .arg(MaxMessageBytes / BytesPerMiB);
}

} // namespace vorn::localsocket

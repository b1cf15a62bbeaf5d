#include "vorn/ipc/localsocket.h"

#include "vorn/config/settings.h"
#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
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
    const QByteArray fileName = QUrl::toPercentEncoding(name);
    if (QFile::encodeName(folder).size() + fileName.size() <= MaxPathBytes)
        return folder + fileName;
    return folder + QCryptographicHash::hash(fileName, QCryptographicHash::Sha256).toHex().left(ShortNameLength);
}

int timeout()
{
    const int configured = KPluginsSettings("quorframe").value("ipcTimeout").toInt();
    return configured > 0 ? configured : DefaultTimeoutMs;
}

Delivery send(const QString &name, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(path(name));
    if (socket.state() == QLocalSocket::UnconnectedState)
        return Delivery::NoListener;

    const QDeadlineTimer deadline(timeout());
    if (socket.waitForConnected(int(deadline.remainingTime()))) {
        socket.write(message);
        char reply = 0;
        if (socket.waitForReadyRead(int(deadline.remainingTime())) && socket.getChar(&reply))
            return reply == AcceptedReply ? Delivery::Accepted : Delivery::Refused;
    }
    const bool timedOut = socket.state() != QLocalSocket::UnconnectedState;
    socket.abort();
    return timedOut ? Delivery::TimedOut : Delivery::NoListener;
}

bool hasListener(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(path(name));
    return socket.state() != QLocalSocket::UnconnectedState;
}

QString noAnswerText(const QString &appId)
{
    return QString("\"%1\" is already running, but does not answer").arg(appId);
}

} // namespace vorn::localsocket

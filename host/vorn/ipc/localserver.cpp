#include "vorn/ipc/localserver.h"

#include "vorn/ipc/localsocket.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopedValueRollback>
#include <QTimer>

namespace vorn {

LocalServer::LocalServer(Framing framing, Handler handler, QObject *parent, int maxBytes)
    : QObject(parent)
    , m_framing(std::move(framing))
    , m_handler(std::move(handler))
    , m_maxBytes(maxBytes)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &LocalServer::acceptConnections);
}

LocalServer::~LocalServer()
{
    close();
}

bool LocalServer::isWholeJson(const QByteArray &bytes)
{
    return bytes.trimmed().endsWith('}') && QJsonDocument::fromJson(bytes).isObject();
}

bool LocalServer::listen(const QString &name)
{
    // The socket lies in our private folder, so it needs no access rights of its own; with UserAccessOption Qt would
    // make, chmod, rename and remove a folder for it. A socket already there, such as one left by a process that ended,
    // is replaced, as that rename into place did.
    const QString path = localsocket::path(name);
    if (m_server->listen(path))
        return true;
    if (path.isEmpty() || m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void LocalServer::close()
{
    m_server->close();
    while (!m_waiting.isEmpty())
        drop(m_waiting.first());
}

QString LocalServer::errorString() const
{
    return m_server->errorString();
}

void LocalServer::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_waiting.append(socket);
        // One byte more than a message may take tells a message that is too large.
        socket->setReadBufferSize(m_maxBytes + 1);
        // Queued, because a handler may run an event loop, which must not happen inside the socket's own code.
        connect(socket, &QLocalSocket::readyRead, this, &LocalServer::serveConnections, Qt::QueuedConnection);
        connect(socket, &QLocalSocket::disconnected, this, &LocalServer::serveConnections, Qt::QueuedConnection);
        auto *limit = new QTimer(socket);
        limit->setSingleShot(true);
        limit->callOnTimeout(this, [this, socket] { drop(socket); });
        limit->start(localsocket::timeout());
    }
}

void LocalServer::serveConnections()
{
    if (m_handling)
        return;
    const QScopedValueRollback<bool> handling(m_handling, true);

    for (int i = 0; i < m_waiting.size();) {
        QLocalSocket *socket = m_waiting.at(i);
        const bool closed = socket->state() != QLocalSocket::ConnectedState;
        const QByteArray message = socket->bytesAvailable() ? socket->peek(socket->bytesAvailable()) : QByteArray();
        if (message.size() > m_maxBytes) {
            qWarning("quorvane: a message on %s was dropped: it was larger than %d bytes",
                     qUtf8Printable(m_server->fullServerName()), m_maxBytes);
            drop(socket);
        } else if (closed && message.isEmpty()) {
            drop(socket);
        } else if (closed || m_framing(message)) {
            m_waiting.removeAt(i);
            const Answer answer = m_handler(message);
            if (socket->state() == QLocalSocket::ConnectedState) {
                socket->putChar(answer.accepted ? localsocket::AcceptedReply : localsocket::RefusedReply);
                if (answer.words.size() <= localsocket::MaxWordsBytes)
                    socket->write(answer.words);
                socket->flush();
                // The close ends the words, and the wait of a sender that reads them.
                socket->disconnectFromServer();
            }
            socket->deleteLater();
            i = 0; // the handler may have changed the list
        } else {
            ++i;
        }
    }
}

void LocalServer::drop(QLocalSocket *socket)
{
    if (!m_waiting.removeOne(socket))
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace vorn

extern "C" VORN_EXPORT QObject *vornCreateLocalServer(const vorn::LocalServer::Framing &framing,
                                                      const vorn::LocalServer::Handler &handler, const QString &name,
                                                      QString *error)
{
    auto server = std::make_unique<vorn::LocalServer>(framing, handler, nullptr, vorn::localsocket::MaxConnectionBytes);
    if (server->listen(name))
        return server.release();
    *error = server->errorString();
    return nullptr;
}

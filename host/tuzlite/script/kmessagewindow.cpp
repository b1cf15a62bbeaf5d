/*
 * Passes byte arrays between processes over local sockets. A window listens on a socket whose file
 * name holds a hash of its class name and title; findAll() lists the files with that prefix and
 * keeps those that accept a connection. sendCopyData() writes one length-prefixed array and waits
 * for a byte, which acceptConnections() sends once the receivers of copyDataReceived() have
 * returned.
 */
#include "tuzlite/script/kmessagewindow.h"

#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRandomGenerator>

namespace {

constexpr int ConnectTimeoutMs = 500;
constexpr int AnswerTimeoutMs = 30000;
/// How often a sender that waits for an answer looks whether it should stop.
constexpr int StopCheckMs = 50;
constexpr int IdentityDigits = 8;
constexpr char Handled = '\x06';

/// A socket's path has room for about a hundred bytes, so the names are hashed.
QString filePrefix(const QString &className, const QString &title)
{
    // The line break keeps "ab" with "c" apart from "a" with "bc".
    const QByteArray identity = QString(className + '\n' + title).toUtf8();
    return "wnd-" + QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(IdentityDigits) + '-';
}

bool connectTo(QLocalSocket &socket, const KMessageWindow::Handle &window)
{
    socket.connectToServer(window.path);
    return socket.waitForConnected(ConnectTimeoutMs);
}

} // namespace

KMessageWindow::KMessageWindow(const QString &className, const QString &title, QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &KMessageWindow::acceptConnections);
    // The random number lets several windows share a class name and title; findAll() reads it back
    // from the file name.
    const QString number = QString::number(QRandomGenerator::global()->generate());
    if (const QString folder = vorn::dirs::runtime(); !folder.isEmpty())
        m_server->listen(folder + '/' + filePrefix(className, title) + number);
}

bool KMessageWindow::isListening() const
{
    return m_server->isListening();
}

QVector<KMessageWindow::Handle> KMessageWindow::findAll(const QString &className, const QString &title)
{
    QVector<Handle> windows;
    const QString folder = vorn::dirs::runtime();
    if (folder.isEmpty())
        return windows;
    const QString prefix = filePrefix(className, title);
    // Sockets are listed only with QDir::System. The order is that of text, so number 10 comes
    // before 9.
    for (const QString &name : QDir(folder).entryList({prefix + '*'}, QDir::System, QDir::Name)) {
        const Handle window{name.midRef(prefix.size()).toUInt(), folder + '/' + name};
        // A process that crashed leaves its socket behind.
        if (exists(window))
            windows.append(window);
    }
    return windows;
}

bool KMessageWindow::exists(const Handle &window)
{
    QLocalSocket socket;
    return connectTo(socket, window);
}

bool KMessageWindow::sendCopyData(const Handle &window, const QByteArray &data, const std::function<bool()> &stopped)
{
    QLocalSocket socket;
    if (!connectTo(socket, window))
        return false;
    QDataStream stream(&socket);
    stream << data;
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    // Waiting also sends the pending data. Each round lasts at most 50 ms, so \a stopped is asked
    // up to about 600 times in the 30 seconds.
    while (!socket.waitForReadyRead(int(qMin<qint64>(StopCheckMs, deadline.remainingTime())))) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired() || (stopped && stopped()))
            return false;
    }
    return true;
}

void KMessageWindow::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, sender = QPointer(socket)] {
            QDataStream stream(sender);
            // Data may arrive in pieces: of 14 bytes (a length of 4 and 10 of content) perhaps 6
            // at first. The failed commit then puts them back, and the next readyRead starts over.
            stream.startTransaction();
            QByteArray data;
            stream >> data;
            if (!stream.commitTransaction())
                return;
            emit copyDataReceived(data);
            // A receiver may run an event loop in which the socket disconnects and is deleted.
            if (sender)
                sender->putChar(Handled);
        });
    }
}

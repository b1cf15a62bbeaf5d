#pragma once

#include "vorn/ipc/localsocket.h"
#include "vorn/vorn_global.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <utility>

class QLocalServer;
class QLocalSocket;

namespace vorn {

/// Listens on a socket of vorn::localsocket, for this user alone. A peer that is too slow, or sends more than the
/// server takes, is dropped without disturbing the others; too much is also logged.
class VORN_EXPORT LocalServer : public QObject
{
    Q_OBJECT

public:
    /// Says whether the bytes so far are a whole message. A peer that closes has ended its message too.
    using Framing = std::function<bool(const QByteArray &)>;
    /// What the sender of a message is told: whether it was taken, and words that follow the answer.
    struct Answer
    {
        /// Not explicit: a handler that has no words returns whether it took the message.
        Answer(bool accepted, QByteArray words = {})
            : accepted(accepted)
            , words(std::move(words))
        {
        }

        bool accepted;
        QByteArray words; ///< at most localsocket::MaxWordsBytes
    };
    /// Takes one message; the sender is told the answer. It is never entered twice at a time.
    using Handler = std::function<Answer(const QByteArray &)>;

    static constexpr int MaxMessageBytes = localsocket::MaxMessageBytes;

    /// \a maxBytes is the most that one connection may bring.
    LocalServer(Framing framing, Handler handler, QObject *parent = nullptr, int maxBytes = MaxMessageBytes);
    ~LocalServer() override;

    /// The framing of a JSON object.
    static bool isWholeJson(const QByteArray &bytes);

    /// Takes the name over from any earlier listener, so a socket left by a killed process is not in the way.
    bool listen(const QString &name);
    /// Stops listening and drops the peers that wait. Called from the handler, it still lets the answer out.
    void close();
    QString errorString() const;

private:
    void acceptConnections();
    void serveConnections();
    void drop(QLocalSocket *socket);

    const Framing m_framing;
    const Handler m_handler;
    const int m_maxBytes;
    QLocalServer *const m_server;
    QList<QLocalSocket *> m_waiting;
    bool m_handling = false;
};

/// For a program that loads this library at run time instead of linking it, as the launcher does: a LocalServer
/// that listens on \a name, owned by the caller, or null with the reason in \a error. It is a launcher channel's, so a
/// connection may bring localsocket::MaxConnectionBytes.
using CreateLocalServer = QObject *(*)(const LocalServer::Framing &framing, const LocalServer::Handler &handler,
                                       const QString &name, QString *error);
/// The name under which the library exports its CreateLocalServer.
inline constexpr char CreateLocalServerSymbol[] = "vornCreateLocalServer";

} // namespace vorn

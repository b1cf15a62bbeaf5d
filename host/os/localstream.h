#pragma once

#include "os/os_global.h"

#include <QByteArray>
#include <QString>

class QDeadlineTimer;

namespace os {

/// A connection to a Unix stream socket, made without waiting, for one message and its one-byte answer, which words of
/// the listener may follow up to its close. Closed when the object goes. Needs no application object and no event loop.
class OS_EXPORT LocalStream
{
public:
    enum class Result {
        Answered,
        Closed, ///< the peer went away, or closed without an answer
        TimedOut,
    };

    /// Connects to the socket at \a path, if something listens there.
    explicit LocalStream(const QString &path);
    ~LocalStream();
    LocalStream(const LocalStream &) = delete;
    LocalStream &operator=(const LocalStream &) = delete;

    /// Whether a listener took the connection, or will: one whose queue of connections is full counts too.
    bool isOpen() const { return m_descriptor >= 0; }

    /// Writes \a message and reads the answer into \a reply, waiting at most \a timeoutMs in all. \a words, when given,
    /// receives what follows the answer once the listener has closed, and stays empty when that is more than
    /// \a maxWords bytes or does not end in time.
    Result exchange(const QByteArray &message, int timeoutMs, char *reply, QByteArray *words = nullptr,
                    int maxWords = 0);
    /// The process that listens, once the connection is made; 0 before, or when it cannot be told.
    qint64 peerProcessId() const;

private:
    void readWords(const QDeadlineTimer &deadline, int maxWords, QByteArray *words);

    int m_descriptor = -1;
    QByteArray m_address;
    bool m_connected = false;
};

} // namespace os

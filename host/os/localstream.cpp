/*
 * Sends one message over a Unix stream socket and reads a one-byte answer, all within one
 * deadline. The constructor tries to connect without waiting and may leave a descriptor whose
 * connection is still to be made. exchange() then makes the socket blocking, finishes such a
 * connection, sends, and reads the answer; readWords() collects what follows. Before each blocking
 * call limitTo() sets the time left as the socket's own time-out, so that several waits do not add
 * up to more than the caller allowed.
 */
#include "os/localstream.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace os {

namespace {

// The path must leave room for a terminating zero, which the cleared address supplies. With the
// 108 bytes that Linux gives sun_path, 107 still fit and 108 are refused.
bool toAddress(const QByteArray &path, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Gives 0 or the error number. A path that fits no address counts as one where nothing listens.
int connectTo(int descriptor, const QByteArray &path)
{
    sockaddr_un address;
    if (!toAddress(path, &address))
        return ENOENT;
    int result;
    do
        result = ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

/// Blocking calls on the socket give up with EAGAIN once the deadline has passed. False when it has already.
bool limitTo(int descriptor, const QDeadlineTimer &deadline)
{
    const qint64 remaining = deadline.remainingTime();
    if (remaining == 0)
        return false;
    // A time of zero would mean no limit.
    constexpr qint64 MsPerSecond = 1000;
    constexpr qint64 UsPerMs = 1000;
    // A deadline without end has -1 left, and gets the largest int as its milliseconds. 1500 ms
    // become 1 s and 500000 µs.
    const qint64 ms = remaining < 0 ? std::numeric_limits<int>::max() : remaining;
    const timeval limit{time_t(ms / MsPerSecond), suseconds_t(ms % MsPerSecond * UsPerMs)};
    return ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit)) == 0
           && ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)) == 0;
}

bool isTimeOut(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

/// As recv(), but again after an interruption, and at most until \a deadline: then it fails as a time-out.
ssize_t receive(int descriptor, char *buffer, size_t size, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (!limitTo(descriptor, deadline)) {
            errno = EAGAIN;
            return -1;
        }
        const ssize_t received = ::recv(descriptor, buffer, size, 0);
        if (received >= 0 || errno != EINTR)
            return received;
    }
}

} // namespace

LocalStream::LocalStream(const QString &path)
    : m_address(QFile::encodeName(path))
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return;
    const int error = connectTo(descriptor, m_address);
    // A full queue fails at once without waiting; the exchange tries again, and waits.
    if (error == 0 || isTimeOut(error)) {
        m_descriptor = descriptor;
        m_connected = error == 0;
    } else {
        ::close(descriptor);
    }
}

LocalStream::~LocalStream()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

LocalStream::Result LocalStream::exchange(const QByteArray &message, int timeoutMs, char *reply, QByteArray *words,
                                          int maxWords)
{
    if (!isOpen())
        return Result::Closed;
    const QDeadlineTimer deadline(timeoutMs);
    const int flags = ::fcntl(m_descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(m_descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Result::Closed;

    // Reached when the queue was full in the constructor. The socket blocks by now, so this
    // attempt waits for a place.
    if (!m_connected) {
        if (!limitTo(m_descriptor, deadline))
            return Result::TimedOut;
        const int error = connectTo(m_descriptor, m_address);
        if (error != 0)
            return isTimeOut(error) ? Result::TimedOut : Result::Closed;
        m_connected = true;
    }

    // send() may take only part of the message; the rest follows with the time then left.
    // MSG_NOSIGNAL turns a vanished peer into an error, and so into Closed, where SIGPIPE would by
    // default end the process.
    for (qsizetype written = 0; written < message.size();) {
        if (!limitTo(m_descriptor, deadline))
            return Result::TimedOut;
        const ssize_t sent =
            ::send(m_descriptor, message.constData() + written, size_t(message.size() - written), MSG_NOSIGNAL);
        if (sent >= 0)
            written += sent;
        else if (errno != EINTR)
            return isTimeOut(errno) ? Result::TimedOut : Result::Closed;
    }

    const ssize_t received = receive(m_descriptor, reply, 1, deadline);
    if (received < 0 && isTimeOut(errno))
        return Result::TimedOut;
    if (received != 1)
        return Result::Closed;
    // The answer is in already, so words that are too long or too late leave the result at
    // Answered.
    if (words)
        readWords(deadline, maxWords, words);
    return Result::Answered;
}

void LocalStream::readWords(const QDeadlineTimer &deadline, int maxWords, QByteArray *words)
{
    constexpr size_t ChunkBytes = 4096;
    QByteArray received;
    char buffer[ChunkBytes];
    for (;;) {
        const ssize_t size = receive(m_descriptor, buffer, sizeof buffer, deadline);
        if (size == 0) {
            *words = received;
            return;
        }
        // With maxWords at 5000, chunks of 4096 and 905 bytes make 5001, and everything is dropped
        // rather than cut short.
        if (size < 0 || received.size() + size > maxWords)
            break;
        received.append(buffer, int(size));
    }
    words->clear();
}

qint64 LocalStream::peerProcessId() const
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    if (!m_connected || ::getsockopt(m_descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

} // namespace os

/*
 * Carries SIGTERM out of signal context through a pipe: the handler writes one byte, the notifier
 * sees the read end become readable, and onWoken() emits received() from the event loop. The
 * file-wide wakeDescriptor links the handler to the one active object. It is set before the
 * handler is installed and cleared only after the earlier action is back.
 */
#include "os/terminationsignal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace os {

namespace {

// The write end, for the handler: it may do no more than that is safe in a signal handler.
volatile std::sig_atomic_t wakeDescriptor = -1;

void wake(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeDescriptor, &byte, sizeof byte);
    errno = savedErrno;
}

} // namespace

TerminationSignal::TerminationSignal(QObject *parent)
    : QObject(parent)
{
    // The first call only reads the current action. A return here leaves m_notifier null, which
    // tells the destructor that there is nothing to undo.
    if (::sigaction(SIGTERM, nullptr, &m_earlierAction) != 0 || m_earlierAction.sa_handler == SIG_IGN
        || wakeDescriptor >= 0 || ::pipe2(m_descriptors, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeDescriptor = m_descriptors[1];
    m_notifier = new QSocketNotifier(m_descriptors[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::onWoken);

    struct sigaction action = {};
    action.sa_handler = &wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGTERM, &m_earlierAction, nullptr);
    wakeDescriptor = -1;
    // The notifier goes first, so that it never watches a closed descriptor.
    delete m_notifier;
    for (const int descriptor : m_descriptors)
        ::close(descriptor);
}

void TerminationSignal::onWoken()
{
    char bytes[16];
    // The read end does not block, so the loop ends once the pipe is empty; a byte left behind
    // would wake the notifier again.
    while (::read(m_descriptors[0], bytes, sizeof bytes) > 0) {}
    emit received();
}

} // namespace os

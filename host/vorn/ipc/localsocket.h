#pragma once

#include "vorn/vorn_global.h"

#include <QByteArray>
#include <QString>

/// The sockets between the processes of one home. They lie in the user's private run-time folder. A connection
/// carries one message, which a LocalServer answers with one byte; a sender need not wait for it. Words for the
/// sender's user may follow the byte, up to the close.
namespace vorn::localsocket {

/// The most that one message may carry, as its JSON text in UTF-8, whichever road it takes.
inline constexpr int MaxMessageBytes = 1024 * 1024;
/// The launcher's channels carry a text as UTF-16 units, at most two bytes for each byte of UTF-8, behind their size.
inline constexpr int ChannelHeaderBytes = 4;
/// The most that one connection carries.
inline constexpr int MaxConnectionBytes = 2 * MaxMessageBytes + ChannelHeaderBytes;
/// The most that the words after an answer may take.
inline constexpr int MaxWordsBytes = 64 * 1024;

/// A ready spare process takes launch requests here.
inline constexpr char SpareName[] = "prestart_event_name_3EE1414D2D23";
/// A spare that has adopted the app takes its later launches here.
VORN_EXPORT QString adoptedAppName(const QString &appId);

inline constexpr char AcceptedReply = '1';
inline constexpr char RefusedReply = '0';

/// A name that is too long for a socket is replaced by its digest. Empty when there is no private folder.
VORN_EXPORT QString path(const QString &name);

/// How long either end waits for the other, in milliseconds: the plug-in setting "ipcTimeout" of "quorframe".
VORN_EXPORT int timeout();

enum class Delivery {
    Accepted,
    Refused,
    NoListener, ///< nobody listens, or the listener went away without an answer
    TimedOut,
    TooLarge, ///< somebody listens, but the message is larger than allowed: nothing was sent
};

/// Sends \a message, unless it is larger than \a maxBytes, and waits for the answer. Needs no application object, and
/// no Qt Network. \a listener, when given, receives the id of the process that answered; \a words, the words that
/// followed the answer, which makes the sender wait until the listener closes.
VORN_EXPORT Delivery send(const QString &name, const QByteArray &message, int maxBytes = MaxConnectionBytes,
                          qint64 *listener = nullptr, QByteArray *words = nullptr);
VORN_EXPORT bool hasListener(const QString &name);

/// The line that tells the user that a hand-off to the app's process timed out.
VORN_EXPORT QString noAnswerText(const QString &appId);
/// The line that tells the user that a launch of \a bytes was too large to hand to the app's process.
VORN_EXPORT QString tooLargeText(const QString &appId, qsizetype bytes);

} // namespace vorn::localsocket

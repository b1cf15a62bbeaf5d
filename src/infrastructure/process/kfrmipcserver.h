#pragma once

#include "quorvane_global.h"
#include "vorn/ipc/localserver.h"

#include <QObject>
#include <QVariantMap>

/// A launch as it arrives on a spare's or an adopted app's socket.
struct QUORVANE_AUTOTEST_EXPORT LaunchRequest
{
    /// An empty request for anything but a JSON object.
    static LaunchRequest fromJson(const QString &message);

    /// The arguments, with the launch source under "src".
    QVariantMap parameters() const;

    QString app;
    QString src;
    QVariantMap arguments; ///< with lower-case keys
};

/// The same entries under lower-case keys; of keys that differ only in case, the last in the map's order wins.
QVariantMap lowerCaseKeys(const QVariantMap &map);

/// One listening socket of a spare process. Each connection brings one JSON text.
class KfrmIpcServer : public QObject
{
    Q_OBJECT

public:
    KfrmIpcServer();

    void listen(const QString &name);
    void close();

    /// Called by a receiver of IpcMessage() to tell the sender that the message was of no use.
    void refuseMessage() { m_refused = true; }
    /// Called by a receiver of IpcMessage() that took the message, with the words that follow the answer.
    void answerWith(const QByteArray &words) { m_words = words; }

signals:
    void IpcMessage(const QString &message);

private:
    vorn::LocalServer::Answer deliver(const QByteArray &message);

    vorn::LocalServer m_server;
    bool m_refused = false;
    QByteArray m_words;
};

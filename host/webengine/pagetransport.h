#pragma once

#include <QObject>

#include <functional>

/// The one object that a page's web channel publishes. Any document can call it, so it only passes the call on.
class PageTransport : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const QString &key, const QString &text)>;

    /// A function rather than a signal, because a document could listen to a signal.
    PageTransport(Receiver receiver, QObject *parent);

    Q_INVOKABLE void post(const QString &key, const QString &text);

private:
    const Receiver m_receiver;
};

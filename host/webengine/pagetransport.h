#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

/// The one object that a page's web channel publishes. Any document can reach it, so it keeps and tells nothing.
///
/// A document posts by writing its key and a text to the property. Unlike a method call, that is not acknowledged,
/// which saves a message between the processes on every call.
class PageTransport : public QObject
{
    Q_OBJECT
    // bootstrap.js names it by its index, 1.
    Q_PROPERTY(QStringList inbox READ inbox WRITE post)

public:
    using Receiver = std::function<void(const QString &key, const QString &text)>;

    /// A function rather than a signal, because a document could listen to a signal.
    PageTransport(Receiver receiver, QObject *parent);

private:
    QStringList inbox() const { return {}; }
    void post(const QStringList &keyAndText);

    const Receiver m_receiver;
};

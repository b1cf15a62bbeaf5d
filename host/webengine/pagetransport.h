#pragma once

#include <QJsonArray>
#include <QObject>

#include <functional>

/// The one object that a page's web channel publishes. Any document can reach it, so it keeps and tells nothing.
///
/// A document posts by writing its key and a text to the property. Unlike a method call, that is not acknowledged,
/// which saves a message between the processes on every call.
class PageTransport : public QObject
{
    Q_OBJECT
    // bootstrap.js names them by their indexes, 1 and 2. Arrays as the channel has them: a list of texts would be made
    // from a list of variants on every post.
    Q_PROPERTY(QJsonArray inbox READ inbox WRITE post)
    Q_PROPERTY(QJsonArray unhandledKeys READ inbox WRITE passKey)

public:
    using Receiver = std::function<void(const QString &key, const QString &text)>;

    /// Functions rather than signals, because a document could listen to a signal. \a posts gets what the document
    /// posts, \a keys the names of the keys that it has left alone.
    PageTransport(Receiver posts, Receiver keys, QObject *parent);

private:
    QJsonArray inbox() const { return {}; }
    void post(const QJsonArray &keyAndText);
    void passKey(const QJsonArray &keyAndName);

    const Receiver m_posts;
    const Receiver m_keys;
};

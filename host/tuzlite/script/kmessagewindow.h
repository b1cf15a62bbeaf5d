#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QVector>

#include <functional>

class QLocalServer;

/// An invisible endpoint that other processes of the same home find by class name and title, and send data to. It is
/// a local socket in the private folder. The static functions block, and may be called on any thread.
class TUZLITE_EXPORT KMessageWindow : public QObject
{
    Q_OBJECT

public:
    struct Handle
    {
        quint32 number = 0;
        QString path;
    };

    KMessageWindow(const QString &className, const QString &title, QObject *parent = nullptr);

    bool isListening() const;

    static QVector<Handle> findAll(const QString &className, const QString &title);
    static bool exists(const Handle &window);
    /// Returns true when the window has handled \a data, and false when it is gone, takes too long, or \a stopped
    /// turns true while this waits.
    static bool sendCopyData(const Handle &window, const QByteArray &data, const std::function<bool()> &stopped = {});

signals:
    /// The sender waits until the directly connected receivers have returned.
    void copyDataReceived(const QByteArray &data);

private:
    void acceptConnections();

    QLocalServer *const m_server;
};

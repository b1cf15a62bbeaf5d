#pragma once

#include "os/os_global.h"

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace os {

/// Turns the request to end the process, SIGTERM, into a Qt signal on the thread that made the object, so that the
/// process can end as a close ends it.
///
/// Only the first SIGTERM is caught: a second one, while the process is ending, takes the default action, so the
/// process never becomes unkillable. A SIGTERM that was ignored when the object was made stays ignored. One object
/// at a time; it puts the earlier action back when it goes.
class OS_EXPORT TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received();

private:
    void onWoken();

    int m_descriptors[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_earlierAction = {};
};

} // namespace os

#include "process/homeprocesses.h"

#include "support/testpaths.h"
#include "vorn/ipc/localsocket.h"

#include <QLocalSocket>
#include <QTest>

#include <csignal>
#include <sys/socket.h>

ProcessHome::~ProcessHome()
{
    const auto killAll = [this] {
        const QList<qint64> running = processes();
        for (const qint64 pid : running)
            ::kill(pid_t(pid), SIGKILL);
        return running.isEmpty();
    };
    if (!QTest::qWaitFor(killAll))
        qWarning("a process of %s is still there", qPrintable(path()));
}

QList<qint64> ProcessHome::processes() const
{
    const QString launcher = QFileInfo(TestPaths::program()).canonicalFilePath();
    const QByteArray homeEntry = "QUORVANE_HOME=" + QFile::encodeName(path());
    QList<qint64> pids;
    for (const QString &pid : QDir("/proc").entryList({"[0-9]*"})) {
        QFile environment("/proc/" + pid + "/environ");
        if (QFile::symLinkTarget("/proc/" + pid + "/exe") == launcher && environment.open(QIODevice::ReadOnly)
            && environment.readAll().split('\0').contains(homeEntry))
            pids << pid.toLongLong();
    }
    return pids;
}

bool hasEnded(qint64 pid)
{
    // Gone, or a zombie whose threads have all ended: the last of them closes the files.
    const QString folder = "/proc/" + QString::number(pid);
    QFile status(folder + "/stat");
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = status.readAll();
    const int state = stat.lastIndexOf(')') + 2;
    const bool zombie = state > 1 && state < stat.size() && stat.at(state) == 'Z';
    return zombie && QDir(folder + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() <= 1;
}

qint64 listenerOf(const QString &socketName)
{
    QLocalSocket socket;
    socket.connectToServer(vorn::localsocket::path(socketName));
    ucred peer = {};
    socklen_t size = sizeof peer;
    if (socket.state() == QLocalSocket::ConnectedState)
        ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size);
    return peer.pid;
}

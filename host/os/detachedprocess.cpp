#include "os/detachedprocess.h"

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace os {

// QProcess::startDetached() allocates between fork and exec. With an allocator that is not prepared for that, such as
// AddressSanitizer's, the child waits for ever for a lock that another thread held, and the caller waits for the child.
bool startDetached(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QByteArrayList words{QFile::encodeName(program.contains('/') ? program : QStandardPaths::findExecutable(program))};
    for (const QString &argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    QByteArrayList variables;
    for (const QString &variable : environment)
        variables << variable.toLocal8Bit();
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char **const childEnvironment = environment.isEmpty() ? environ : envp.data();

    const int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nullDevice < 0)
        return false;
    const auto closeNullDevice = qScopeGuard([=] { ::close(nullDevice); });

    // A successful exec closes the pipe with nothing written.
    int failure[2];
    if (::pipe2(failure, O_CLOEXEC) != 0)
        return false;

    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
                ::dup2(nullDevice, stream);
            ::execve(argv.front(), argv.data(), childEnvironment);
        }
        if (grandchild <= 0)
            std::ignore = ::write(failure[1], "!", 1);
        ::_exit(0);
    }

    ::close(failure[1]);
    char mark = 0;
    const bool started = child > 0 && TEMP_FAILURE_RETRY(::read(failure[0], &mark, 1)) == 0;
    ::close(failure[0]);
    if (child > 0)
        TEMP_FAILURE_RETRY(::waitpid(child, nullptr, 0));
    return started;
}

} // namespace os

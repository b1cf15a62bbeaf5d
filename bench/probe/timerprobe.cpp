// Preloaded into a program, this answers SIGUSR1 with the Qt timers that are running in it, on any thread.

#include "bench/report.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSet>
#include <QSocketNotifier>

#include <csignal>
#include <mutex>

#include <sys/eventfd.h>

// The table through which Qt tells debuggers of every object that is made and destroyed.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

constexpr int AddObjectHook = 3;
constexpr int RemoveObjectHook = 4;

std::mutex objectsMutex;
QSet<QObject *> objects;
int requests = -1;

void addObject(QObject *object)
{
    const std::lock_guard lock(objectsMutex);
    objects.insert(object);
}

void removeObject(QObject *object)
{
    const std::lock_guard lock(objectsMutex);
    objects.remove(object);
}

void reportTimers()
{
    eventfd_t ignored = 0;
    eventfd_read(requests, &ignored);

    const std::lock_guard lock(objectsMutex);
    int count = 0;
    for (QObject *object : qAsConst(objects)) {
        const QAbstractEventDispatcher *dispatcher =
            object->thread() ? QAbstractEventDispatcher::instance(object->thread()) : nullptr;
        if (!dispatcher)
            continue;
        for (const auto &timer : dispatcher->registeredTimers(object)) {
            const QObject *owner = object->inherits("QTimer") && object->parent() ? object->parent() : object;
            std::fprintf(stderr, "timer of %s, %d ms\n", owner->metaObject()->className(), timer.interval);
            ++count;
        }
    }
    bench::report("timers", count);
}

void listen()
{
    requests = eventfd(0, EFD_CLOEXEC);
    QObject::connect(new QSocketNotifier(requests, QSocketNotifier::Read, qApp), &QSocketNotifier::activated,
                     &reportTimers);
    std::signal(SIGUSR1, [](int) { eventfd_write(requests, 1); });
}

void install()
{
    // The engine's helper processes have no use for it.
    qunsetenv("LD_PRELOAD");
    qtHookData[AddObjectHook] = reinterpret_cast<quintptr>(&addObject);
    qtHookData[RemoveObjectHook] = reinterpret_cast<quintptr>(&removeObject);
    qAddPreRoutine(&listen);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(install)

// A process that ends while its background work runs on: through the event loop, with the result that its only
// argument gives, or without having run the loop, as a test's process does.

#include "support/patience.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/script/kasyncscheduler.h"

#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

namespace {

/// Runs for as long as any test waits, once it has said that it runs.
class EndlessTask : public tuzlite::KAsyncTask
{
public:
    explicit EndlessTask(std::promise<void> &started)
        : m_started(started)
    {
    }

    void doRun() override
    {
        m_started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(Patience));
    }

    void onComplete() override {}

private:
    std::promise<void> &m_started;
};

} // namespace

int main(int argc, char **argv)
{
    KCoreApplication application(argc, argv);
    std::promise<void> started;
    application.asyncScheduler()->addTask(new EndlessTask(started), &application);
    // A task that has not started would be dropped, not abandoned.
    started.get_future().wait();
    if (argc < 2)
        return EXIT_SUCCESS;
    const int result = QString(argv[1]).toInt();
    QTimer::singleShot(0, &application, [result] { QCoreApplication::exit(result); });
    return KCoreApplication::exec();
}

// The entry points that libFuzzer calls. scripts/fuzz names the target and the word list in the environment.

#include "jsonmutator.h"
#include "targets.h"

#include "support/testhome.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/skin/kskin.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QTimer>

#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

FuzzTarget *target = nullptr;

/// Dismisses each dialog as soon as it is up, so that no input waits for a user.
class Dismisser : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = event->type() == QEvent::Show ? qobject_cast<QDialog *>(watched) : nullptr;
        if (dialog && !dialog->inherits("KAppMainWindow"))
            QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // None of this is ever taken down: libFuzzer ends the process from the middle of its loop.
    auto *home = new TestHome;
    home->write("accounts.json", R"({"current": "42", "users": [{"id": "42", "name": "Demo"}]})");
    home->setConfigValue("disabledPlugins", QJsonArray{"snapwell"});

    static int argc = 1;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *application = new KCoreApplication(argc, *argv);
    application->setQuitOnLastWindowClosed(false);
    application->installEventFilter(new Dismisser(application));
    (new KSkin(application))->setupXml("quorvane");
    // Inputs make up addresses. Qt goes to loopback directly, and for all else to this dead end.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});

    target = new FuzzTarget(makeFuzzTarget(qgetenv("FUZZ_TARGET")));
    if (!*target)
        qFatal("FUZZ_TARGET names no target");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (*target)(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    static const QStringList words = QString(TestHome::current().read(qEnvironmentVariable("FUZZ_WORDS"))).split('\n');
    constexpr unsigned BytewiseOneIn = 8;

    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<char *>(data), int(size)));
    if (document.isObject() && seed % BytewiseOneIn) {
        const QJsonObject object = JsonMutator(words, seed).mutated(document.object()).toObject();
        const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (size_t(text.size()) <= maxSize) {
            std::memcpy(data, text.constData(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

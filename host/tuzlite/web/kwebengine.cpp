/*
 * Finds the engine's page factory on first use and remembers it. load() and pageFactory() share
 * that one lookup, and its outcome leaves the text that errorString() returns.
 */
#include "tuzlite/web/kwebengine.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/dirs.h"

#include <QLibrary>

namespace {

constexpr char LibraryName[] = "webengine";

QString &lastError()
{
    static QString error;
    return error;
}

KWebEngine::PageFactory resolveFactory()
{
    if (vorn::pluginconfig::isDisabled(LibraryName)) {
        lastError() = "the deployment has disabled it";
        return nullptr;
    }
    QLibrary library(vorn::dirs::frameworks() + '/' + vorn::getLibFileName(LibraryName));
    // Must come before resolve(), which loads the library. The factory outlives this local object,
    // so its code has to stay in memory.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto factory = reinterpret_cast<KWebEngine::PageFactory>(library.resolve("createWebPage"));
    lastError() = factory ? QString() : library.errorString();
    return factory;
}

} // namespace

KWebEngine::PageFactory KWebEngine::pageFactory()
{
    static PageFactory factory = nullptr;
    // Only success is kept: a failure is logged and looked up afresh next time, while a factory
    // once found is returned without asking the configuration again.
    if (!factory) {
        factory = resolveFactory();
        if (!factory)
            KxLoggerLite::writeError("KWebEngine", "Cannot load the web engine: " + lastError());
    }
    return factory;
}

bool KWebEngine::load()
{
    return pageFactory() != nullptr;
}

QString KWebEngine::errorString()
{
    return lastError();
}

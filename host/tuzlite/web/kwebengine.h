#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QString>

class KWebPage;
class QWidget;

/// The web engine library. It is large, so nothing links it: it is loaded when the first page is needed, and stays.
/// Qt::AA_ShareOpenGLContexts must have been set before the application object was made.
namespace KWebEngine {

/// Loads the library unless it is loaded. After a failure, the next call tries again.
TUZLITE_EXPORT bool load();

/// Why the last load() failed.
TUZLITE_EXPORT QString errorString();

/// The library's one export, "createWebPage".
using PageFactory = KWebPage *(*)(const QString &appId, QWidget *parent);

/// Null when the library cannot be loaded.
PageFactory pageFactory();

} // namespace KWebEngine

/*
 * Asks the dynamic loader which file holds an address and where a symbol lies, without loading
 * anything new.
 */
#include "os/modulepath.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace os {

QString modulePath(const void *address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

void *programSymbol(const char *name)
{
    return dlsym(RTLD_DEFAULT, name);
}

void *loadedModuleSymbol(const QString &path, const char *name)
{
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!module)
        return nullptr;
    void *symbol = dlsym(module, name);
    // Even with RTLD_NOLOAD dlopen() adds a reference, which is given back here; the symbol lasts
    // while others keep the library loaded.
    dlclose(module);
    return symbol;
}

} // namespace os

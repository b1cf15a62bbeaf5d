#include "tuzlite/appframework/ikauthmanager.h"

namespace AppFrameWork {

IKAuthManager::IKAuthManager(QObject *parent)
    : QObject(parent)
{
}

} // namespace AppFrameWork

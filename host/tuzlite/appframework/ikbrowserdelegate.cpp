#include "tuzlite/appframework/ikbrowserdelegate.h"

namespace AppFrameWork {

IKBrowserDelegate::IKBrowserDelegate(QObject *parent)
    : QObject(parent)
{
}

IKBrowserDelegate::~IKBrowserDelegate() = default;

} // namespace AppFrameWork

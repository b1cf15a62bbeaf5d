#include "webengine/pagetransport.h"

PageTransport::PageTransport(Receiver posts, Receiver keys, QObject *parent)
    : QObject(parent)
    , m_posts(std::move(posts))
    , m_keys(std::move(keys))
{
}

void PageTransport::post(const QStringList &keyAndText)
{
    m_posts(keyAndText.value(0), keyAndText.value(1));
}

void PageTransport::passKey(const QStringList &keyAndName)
{
    m_keys(keyAndName.value(0), keyAndName.value(1));
}

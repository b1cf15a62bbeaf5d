#include "webengine/pagetransport.h"

PageTransport::PageTransport(Receiver receiver, QObject *parent)
    : QObject(parent)
    , m_receiver(std::move(receiver))
{
}

void PageTransport::post(const QString &key, const QString &text)
{
    m_receiver(key, text);
}

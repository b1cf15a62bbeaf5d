#include "webengine/pagetransport.h"

PageTransport::PageTransport(Receiver receiver, QObject *parent)
    : QObject(parent)
    , m_receiver(std::move(receiver))
{
}

void PageTransport::post(const QStringList &keyAndText)
{
    m_receiver(keyAndText.value(0), keyAndText.value(1));
}

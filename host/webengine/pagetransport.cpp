/*
 * Splits the arrays that documents write into a key and a text for one of two receivers.
 */
#include "webengine/pagetransport.h"

PageTransport::PageTransport(Receiver posts, Receiver keys, QObject *parent)
    : QObject(parent)
    , m_posts(std::move(posts))
    , m_keys(std::move(keys))
{
}

void PageTransport::post(const QJsonArray &keyAndText)
{
    // Missing or non-string elements become empty strings.
    m_posts(keyAndText.at(0).toString(), keyAndText.at(1).toString());
}

void PageTransport::passKey(const QJsonArray &keyAndName)
{
    m_keys(keyAndName.at(0).toString(), keyAndName.at(1).toString());
}

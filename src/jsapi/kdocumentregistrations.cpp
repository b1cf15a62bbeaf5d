#include "jsapi/kdocumentregistrations.h"

#include "tuzlite/script/ikjsextentionapievent.h"

#include <algorithm>

void KDocumentRegistrations::addPageListener(const QString &eventName, const PageListener &listener)
{
    m_pageListeners.insert(eventName, listener);
}

int KDocumentRegistrations::removePageListeners(const QString &eventName)
{
    return m_pageListeners.remove(eventName);
}

QList<KDocumentRegistrations::PageListener> KDocumentRegistrations::pageListeners(const QString &eventName) const
{
    return m_pageListeners.values(eventName);
}

void KDocumentRegistrations::addNativeListener(const QString &eventName, const JSContextEnv &context,
                                               const IKJSExtentionApiEvent &sink)
{
    // Without this, every document that registered would leave an entry behind.
    for (auto entry = m_nativeListeners.begin(); entry != m_nativeListeners.end();)
        entry = sink.hasListener(entry.key(), *entry) ? std::next(entry) : m_nativeListeners.erase(entry);
    m_nativeListeners.insert(eventName, context);
}

void KDocumentRegistrations::removeNativeListeners(const QString &eventName)
{
    m_nativeListeners.remove(eventName);
}

QList<JSContextEnv> KDocumentRegistrations::nativeListeners(const QString &eventName,
                                                            const IKJSExtentionApiEvent &sink) const
{
    QList<JSContextEnv> contexts;
    for (auto entry = m_nativeListeners.constFind(eventName);
         entry != m_nativeListeners.cend() && entry.key() == eventName; ++entry) {
        if (sink.hasListener(eventName, *entry))
            contexts.append(*entry);
    }
    return contexts;
}

void KDocumentRegistrations::addWaitingCall(const WaitingCall &call)
{
    m_waitingCalls.append(call);
}

std::optional<KDocumentRegistrations::WaitingCall> KDocumentRegistrations::takeWaitingCall()
{
    if (m_waitingCalls.isEmpty())
        return std::nullopt;
    return m_waitingCalls.takeFirst();
}

void KDocumentRegistrations::clearListeners()
{
    m_pageListeners.clear();
    m_nativeListeners.clear();
}

int KDocumentRegistrations::endDocument(qint64 documentId)
{
    if (!documentId)
        return 0;
    const int before = m_pageListeners.size() + m_waitingCalls.size();
    for (auto entry = m_pageListeners.begin(); entry != m_pageListeners.end();)
        entry = entry->documentId == documentId ? m_pageListeners.erase(entry) : std::next(entry);
    const auto isOfDocument = [documentId](const WaitingCall &call) { return call.context.documentId() == documentId; };
    m_waitingCalls.erase(std::remove_if(m_waitingCalls.begin(), m_waitingCalls.end(), isOfDocument),
                         m_waitingCalls.end());
    return before - m_pageListeners.size() - m_waitingCalls.size();
}

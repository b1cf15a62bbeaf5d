#pragma once

#include "tuzlite/script/jscontextenv.h"
#include "tuzlite/web/bridge/kxwebviewjscontext.h"

#include <QList>
#include <QMultiMap>
#include <QPointer>

#include <optional>

class IKJSExtentionApiEvent;
class KxWebViewJSApiHandler;

/// What the documents of a page have left with the framework: their listeners of page events, and their calls that
/// wait for the user's consent, each under the document that left it. This is the one place where such things are
/// kept. When a document ends, endDocument() takes all that it left: it can then neither refuse a close that it is
/// not asked about, nor take an event, a menu or a reply meant for the next document, which starts with nothing.
///
/// A document is named as KWebPage::documentId() names it; what native code registers without a page belongs to
/// document 0, which never ends. Listeners of the script core's pages are named by their JSContextEnv instead: the core
/// ends them with their document, and they count here only while the core still has them.
///
/// Owned by a page's script root, KVeyJsApi, which is told when a document ends. GUI thread only.
class KDocumentRegistrations
{
public:
    struct PageListener
    {
        qint64 documentId;
        QString callbackName;
        bool isResultBase64;
    };

    /// A call of the page that waits for the user's consent, with the context through which it will be answered.
    struct WaitingCall
    {
        QString method;
        KxWebViewJSContext context;
        QPointer<KxWebViewJSApiHandler> handler;
    };

    void addPageListener(const QString &eventName, const PageListener &listener);
    /// Returns how many were removed.
    int removePageListeners(const QString &eventName);
    /// The latest first.
    QList<PageListener> pageListeners(const QString &eventName) const;

    /// One entry for each registration, since the sink keeps the callbacks and calls all of a context at once. Entries
    /// whose listener \a sink no longer has go now.
    void addNativeListener(const QString &eventName, const JSContextEnv &context, const IKJSExtentionApiEvent &sink);
    /// Those of every context.
    void removeNativeListeners(const QString &eventName);
    /// The contexts that \a sink still has a listener of \a eventName for.
    QList<JSContextEnv> nativeListeners(const QString &eventName, const IKJSExtentionApiEvent &sink) const;

    int waitingCallCount() const { return m_waitingCalls.size(); }
    void addWaitingCall(const WaitingCall &call);
    /// The one that came first, or none.
    std::optional<WaitingCall> takeWaitingCall();

    /// Forgets the listeners of every document; the waiting calls stay.
    void clearListeners();
    /// Takes everything that the document left, and returns how many things that was.
    int endDocument(qint64 documentId);

private:
    QMultiMap<QString, PageListener> m_pageListeners;
    QMultiMap<QString, JSContextEnv> m_nativeListeners;
    QList<WaitingCall> m_waitingCalls;
};

/*
 * Declares the single object behind the script interfaces. It implements the services itself, so
 * their accessors return this, and most of the bases are private, which leaves the accessors as
 * the way in. Browsers enter with addBrowser and have to leave with removeBrowser, as the core
 * holds bare pointers to them.
 */
#pragma once

#include "tuzlite/script/core/kjseventsink.h"
#include "tuzlite/script/ituzjscore.h"

#include <QHash>

class KJSBrowser;

/// The one script core of the process.
class KJSCore final : public ITUZJSCore,
                      IJSClassIdAllocator,
                      IJSEventSinkProvider,
                      IJSObjectRegistry,
                      IJSCallbackInvoker
{
public:
    static KJSCore &instance();

    IJSClassIdAllocator *classIdAllocator() override { return this; }
    IJSEventSinkProvider *eventSinkProvider() override { return this; }
    IJSObjectRegistry *objectRegistry() override { return this; }
    IJSCallbackInvoker *callbackInvoker() override { return this; }
    IJSCallMonitor *callMonitor() override { return m_monitor; }
    void setCallMonitor(IJSCallMonitor *monitor) override { m_monitor = monitor; }
    IJSBrowser *browserById(int browserId) override;
    QObject *documentLifetime(const JSContextEnv &context) override;

    /// Returns the browser's id, which is never used again.
    int addBrowser(KJSBrowser *browser);
    // To be called before the browser is destroyed, or later lookups would reach a dangling
    // pointer.
    void removeBrowser(int browserId);
    void removeListenersOf(const JSContextEnv &context);

private:
    int newClassId() override { return ++m_lastClassId; }
    // Makes the sink at the first request for a class. A std::map never moves its elements, so the
    // address stays good when other classes are added.
    IKJSExtentionApiEvent *getEventSink(int classId) override { return &m_sinks[classId]; }
    HRESULT invoke(const JSContextEnv &context, const KJSVariant &callback, const KJSVariantList &arguments) override;

    void bindObject(IJSExtentionObject *object, KJSVariant &result, void *owner) override;
    void afterCall(const JSContextEnv &context, KJSVariant &result, JSApiObject *object) override;
    void addMember(JSClassBuilder &builder, JSMember member) override;
    void commitClass(JSClassBuilder &builder, JSMemberTable &table) override;
    HRESULT fillProperties(const JSMemberTable &table, IJSPropertyList *list) override;
    const JSMember *findMember(const JSMemberTable &table, int memberId, JSAccess access) override;

    // True as well for a browser that is not registered.
    bool isGone(const JSContextEnv &context) const;

    int m_lastClassId = 0;
    int m_lastBrowserId = 0;
    // Not owned. Whoever sets a monitor must unset it before destroying it.
    IJSCallMonitor *m_monitor = nullptr;
    std::map<int, KJSEventSink> m_sinks;
    QHash<int, KJSBrowser *> m_browsers;
};

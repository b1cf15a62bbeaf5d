/*
 * Keeps the process-wide tables of the script engine: the browsers by number and the event sinks
 * by class. A document's context is compared with the one its browser has now before a function is
 * called or a result is let through, since the page may have changed meanwhile. Class members are
 * collected in a builder, numbered by commitClass, and from then on found by that number.
 */
#include "tuzlite/script/core/kjscore.h"

#include "tuzlite/script/kjsbrowser.h"

#include <QCoreApplication>

ITUZJSCore *tuzlite::GetTUZJSCore()
{
    // There is no core before the application object exists or after it has gone.
    return QCoreApplication::instance() ? &KJSCore::instance() : nullptr;
}

KJSCore &KJSCore::instance()
{
    static KJSCore core;
    return core;
}

IJSBrowser *KJSCore::browserById(int browserId)
{
    return m_browsers.value(browserId);
}

QObject *KJSCore::documentLifetime(const JSContextEnv &context)
{
    // isGone also covers an unknown browser, so the lookup after it cannot give null.
    return isGone(context) ? nullptr : m_browsers.value(context.browserId)->documentLifetime();
}

int KJSCore::addBrowser(KJSBrowser *browser)
{
    // Incremented first, so numbers start at 1.
    m_browsers.insert(++m_lastBrowserId, browser);
    return m_lastBrowserId;
}

void KJSCore::removeBrowser(int browserId)
{
    m_browsers.remove(browserId);
}

void KJSCore::removeListenersOf(const JSContextEnv &context)
{
    for (auto &sink : m_sinks)
        sink.second.removeListenersOf(context);
}

HRESULT KJSCore::invoke(const JSContextEnv &context, const KJSVariant &callback, const KJSVariantList &arguments)
{
    // A callback that is no function fails just like one whose document has gone.
    const auto function = callback.query<IJSFunction>();
    return function && !isGone(context) ? function->call(arguments) : E_FAIL;
}

void KJSCore::bindObject(IJSExtentionObject *object, KJSVariant &result, void *owner)
{
    // The owner is set before OnOwnerAttached, which may rely on it. The object must not be null,
    // and adopt takes over the caller's reference.
    object->SetOwner(owner);
    object->OnOwnerAttached();
    result = KJSVariant(ComPtr<IJSExtentionObject>::adopt(object).get());
}

void KJSCore::afterCall(const JSContextEnv &context, KJSVariant &result, JSApiObject *object)
{
    // Without a script object the caller is native code, which has no page to lose.
    if (object && isGone(context))
        result.clear();
}

void KJSCore::addMember(JSClassBuilder &builder, JSMember member)
{
    builder.push_back(std::move(member));
}

void KJSCore::commitClass(JSClassBuilder &builder, JSMemberTable &table)
{
    // The exchange leaves the builder empty, so a second commit adds nothing. The number is the
    // table's size before the insertion: an empty table gets 0, 1, 2 in order of declaration.
    for (JSMember &member : std::exchange(builder, {}))
        table.emplace(int(table.size()), std::move(member));
}

HRESULT KJSCore::fillProperties(const JSMemberTable &table, IJSPropertyList *list)
{
    if (!list)
        return E_INVALIDARG;
    for (const auto &[id, member] : table) {
        IJSPropertyEntry *entry = list->addProperty(member.name, member.kind, id);
        // A list may decline a member by returning null; the rest are still added.
        if (!entry)
            continue;
        entry->setType(member.resultType);
        // Left unconverted: these members judge their arguments themselves, and have their own words for a bad one.
        for (const JSArgDesc &argument : member.arguments)
            entry->addParameter(VT_VARIANT, argument.name, argument.mode);
    }
    return S_OK;
}

const JSMember *KJSCore::findMember(const JSMemberTable &table, int memberId, JSAccess access)
{
    const auto found = table.find(memberId);
    if (found == table.end())
        return nullptr;
    // A property is found for Read alone and a method for Call alone.
    const JSAccess allowed = found->second.kind == JSMemberKind::Method ? JSAccess::Call : JSAccess::Read;
    return access == allowed ? &found->second : nullptr;
}

bool KJSCore::isGone(const JSContextEnv &context) const
{
    const KJSBrowser *browser = m_browsers.value(context.browserId);
    return !browser || browser->context() != context;
}

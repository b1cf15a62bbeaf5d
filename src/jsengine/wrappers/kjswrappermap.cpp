#include "jsengine/wrappers/kjswrappermap.h"

#include "jsengine/wrappers/scriptconversion.h"

int KJSWrapperMap::s_classId = -1;

KJSWrapperMap *KJSWrapperMap::create(const QVariantMap &map)
{
    auto *wrapper = new KJSWrapperMap;
    wrapper->_init(map);
    return wrapper;
}

void KJSWrapperMap::_init(const QVariantMap &map)
{
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        m_entries.push_back({entry.key(), entry.value()});
}

int KJSWrapperMap::GetClassId()
{
    return cachedClassId(s_classId);
}

HRESULT KJSWrapperMap::OnGetProperties(const JSContextEnv &, IJSPropertyList *list)
{
    int id = 0;
    for (const MapEntryRecord &record : m_entries) {
        if (IJSPropertyEntry *entry = list->addProperty(record.key, JSMemberKind::Property, id++))
            entry->setType(scriptTypeOfMetaType(record.value.userType()));
    }
    return S_OK;
}

HRESULT KJSWrapperMap::OnJsGet(const JSContextEnv &context, int memberId, JSApiObject *object, KJSVariant &result,
                               KJSVariant &)
{
    if (memberId < 0 || size_t(memberId) >= m_entries.size())
        return S_OK;
    result = toScriptValue(QMetaType::QVariant, &m_entries[size_t(memberId)].value);
    return afterCall(S_OK, context, result, object);
}

HRESULT KJSWrapperMap::OnJsSet(const JSContextEnv &, int, KJSVariant &, KJSVariant &)
{
    return S_OK;
}

HRESULT KJSWrapperMap::OnJsExecute(const JSContextEnv &context, int, JSApiArguments &, KJSVariant &result,
                                   JSApiObject *object, KJSVariant &error)
{
    error.setString(u"not support !");
    return afterCall(S_OK, context, result, object);
}

#pragma once

#include "jsengine/base/kjcextentionobjbase.h"

#include <QVariantMap>

/// A snapshot of a map, as a read-only script object whose properties are the map's keys.
class QUORVANE_EXPORT KJSWrapperMap final : public KJCExtentionObjBase
{
public:
    /// The one reference belongs to the caller.
    static KJSWrapperMap *create(const QVariantMap &map);

    int GetClassId() override;
    HRESULT OnGetProperties(const JSContextEnv &context, IJSPropertyList *list) override;
    HRESULT OnJsGet(const JSContextEnv &context, int memberId, JSApiObject *object, KJSVariant &result,
                    KJSVariant &error) override;
    HRESULT OnJsSet(const JSContextEnv &context, int memberId, KJSVariant &value, KJSVariant &error) override;
    HRESULT OnJsExecute(const JSContextEnv &context, int memberId, JSApiArguments &arguments, KJSVariant &result,
                        JSApiObject *object, KJSVariant &error) override;

private:
    /// A member's id is the position of its record.
    struct MapEntryRecord
    {
        QString key;
        QVariant value;
    };

    KJSWrapperMap() = default;
    ~KJSWrapperMap() override = default;
    void _init(const QVariantMap &map);

    static int s_classId;
    std::vector<MapEntryRecord> m_entries;
};

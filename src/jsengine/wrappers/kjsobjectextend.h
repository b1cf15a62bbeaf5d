#pragma once

#include "jsengine/base/kjcextentionobjbase.h"

#include <QMap>
#include <QMetaMethod>
#include <QPointer>

/// A QObject as a script object: scripts see its methods that carry a tag, such as KJS_API. The wrapper never owns
/// the object, and reports an error for every call once that is gone.
///
/// Parameters and results may be bool, int, qlonglong, double, QString, QStringList and QVariantMap; a result may
/// also be a `QObject *`, and a parameter a `KJCFunctionObject *`.
class QUORVANE_EXPORT KJSObjectExtend final : public KJCExtentionObjBase
{
public:
    /// The one reference belongs to the caller.
    static KJSObjectExtend *create(QObject *object);
    /// Binds a new wrapper to \a result, as a factory of KVeltoExtentionAPIMgr must.
    static HRESULT CreateObject(KJSVariant &result, void *owner, QObject *object);

    int GetClassId() override;
    HRESULT OnGetProperties(const JSContextEnv &context, IJSPropertyList *list) override;
    HRESULT OnJsGet(const JSContextEnv &, int, JSApiObject *, KJSVariant &, KJSVariant &) override { return S_OK; }
    HRESULT OnJsSet(const JSContextEnv &, int, KJSVariant &, KJSVariant &) override { return S_OK; }
    HRESULT OnJsExecute(const JSContextEnv &context, int memberId, JSApiArguments &arguments, KJSVariant &result,
                        JSApiObject *object, KJSVariant &error) override;
    void GetFlags(quint32 *) override {}
    void SetFlags(quint32) override {}

private:
    KJSObjectExtend() = default;
    ~KJSObjectExtend() override = default;
    void _init(QObject *object);
    HRESULT invoke(int memberId, JSApiArguments &arguments, KJSVariant &result, KJSVariant &error);

    QPointer<QObject> m_object;
    QByteArray m_className;
    QMap<int, QMetaMethod> m_methods; ///< by method index, which is the member id
};

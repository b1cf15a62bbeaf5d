#pragma once

#include "tuzlite/script/ijsextentionobject.h"

#include <QJsonObject>

#include <deque>

/// A native object that a page holds, with the members that it declared when it was handed over.
struct JSApiObject final : IJSPropertyList
{
public:
    JSApiObject(ComPtr<IJSExtentionObject> native, const JSContextEnv &context);

    IJSExtentionObject *native() const { return m_native.get(); }
    /// What the page needs to build its side of the object.
    QJsonObject describe() const;

    void get(const QString &name, KJSVariant &result, KJSVariant &error);
    void set(const QString &name, KJSVariant value, KJSVariant &error);
    void call(const QString &name, JSApiArguments arguments, KJSVariant &result, KJSVariant &error);

    IJSPropertyEntry *addProperty(const QString &name, JSMemberKind kind, int memberId) override;

private:
    struct Parameter
    {
        VARTYPE type;
        QString name;
        JSArgMode mode;
    };

    struct Member final : IJSPropertyEntry
    {
        void addParameter(VARTYPE type, const QString &parameterName, JSArgMode mode) override
        {
            parameters.push_back({type, parameterName, mode});
        }
        // A script value carries its own type.
        void setType(VARTYPE) override {}
        /// Higher for a closer fit of the arguments.
        int fit(JSApiArguments &arguments) const;

        QString name;
        JSMemberKind kind = JSMemberKind::Method;
        int id = 0;
        std::vector<Parameter> parameters;
    };

    const Member *find(const QString &name, JSMemberKind kind, JSApiArguments *arguments = nullptr) const;

    const ComPtr<IJSExtentionObject> m_native;
    const JSContextEnv m_context;
    std::deque<Member> m_members;
};

#pragma once

#include "tuzlite/script/ijsextentionobject.h"

#include <QVariantMap>

#include <optional>

class KAppRuntimeEnv;

/// One call of a native script function. The helpers that end it return the function's status.
struct JSCall
{
    const JSContextEnv &context;
    JSApiArguments &arguments;
    KJSVariant &result;
    KJSVariant &error;

    /// The app whose page is calling, or null.
    KAppRuntimeEnv *app() const;
    /// Lives as long as the calling document: the owner of the work that the call sets going, which ends with it.
    /// Null once the document has ended.
    QObject *document() const;
    /// The first argument, if it is a JSON object.
    std::optional<QVariantMap> options() const;

    /// What a method that takes an options object and acts for its app checks first.
    struct OptionsAndApp
    {
        QVariantMap options;
        KAppRuntimeEnv *app;
    };
    /// The options, then the calling app. When either is missing the call has been refused: return S_FALSE.
    std::optional<OptionsAndApp> optionsAndApp() const;

    QString text(int index = 0) const { return arguments[index].toString(); }
    /// An optional flag, which is true when it is left out or undefined.
    bool flag(int index) const { return arguments[index].vt == VT_EMPTY || arguments[index].toBool(); }

    /// Throws \a reason in the script.
    HRESULT refuse(const QString &reason, HRESULT status = S_FALSE) const;
    /// Returns `{code: true, errormsg: "", result: value}` to the script.
    HRESULT succeed(const QVariantMap &value) const;
    HRESULT succeed() const;
    /// Returns `{code: false, errormsg: reason, result: false}` to the script.
    HRESULT fail(const QString &reason) const;
};

/// The refusals that several objects share.
namespace Refusal {
inline constexpr char NoJson[] = "empty json";
inline constexpr char NoJsonObject[] = "empty json obj";
inline constexpr char NoApp[] = "appRuntimeEnv is null";
inline constexpr char NoAppId[] = "empty appId";
inline constexpr char InvalidOptions[] = "invalid options";
} // namespace Refusal

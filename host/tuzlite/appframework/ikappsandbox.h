#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QVariant>

namespace AppFrameWork {

/// An app's own settings and folders.
class TUZLITE_EXPORT IKAppSandbox
{
public:
    virtual ~IKAppSandbox() = default;

    /// Values outlive the app, and no other app sees them. False when the value could not be stored, on a full disk
    /// for one, or because it is larger than an app may keep: then value() still gives what was stored before, as the
    /// next launch will, and errorString() says why.
    virtual bool setValue(const QString &key, const QVariant &value) = 0;
    virtual QVariant value(const QString &key, const QVariant &defaultValue = {}) = 0;
    /// The package folder; empty until the package starts loading.
    virtual QString pluginDir() = 0;
    /// A folder for temporary files, removed when this launch ends.
    virtual QString dataPath() = 0;
    /// Why the last setValue() stored nothing; empty when it stored its value.
    virtual QString errorString() const = 0;
};

} // namespace AppFrameWork

#pragma once

#include "jsengine/wrappers/kjcfunctionobject.h"
#include "tuzlite/script/ijsextentionobject.h"

#include <QVariantMap>

/// The app's own script object, `window.Sample`. Scripts see the methods that are tagged KJS_API.
class SampleObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The skin's palette colours of these names, as CSS takes them.
    KJS_API Q_INVOKABLE QVariantMap colors(const QStringList &names) const;
    /// Calls \a callback once a second with the seconds that are left, down to 0.
    KJS_API Q_INVOKABLE void countDown(int seconds, KJCFunctionObject *callback);
};

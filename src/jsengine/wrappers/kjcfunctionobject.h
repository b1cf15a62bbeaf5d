#pragma once

#include "quorvane_global.h"
#include "tuzlite/script/ijsfunction.h"

#include <QObject>

/// A script function that native code can call later, with Qt's values. A script method receives one through a
/// parameter of the type `KJCFunctionObject *`; it is then a child of the method's object, which may delete it.
class QUORVANE_EXPORT KJCFunctionObject : public QObject
{
    Q_OBJECT

public:
    static KJCFunctionObject *create(IJSFunction *function, QObject *parent = nullptr);

    KJCFunctionObject() = default;
    /// The copy holds the same function, and has no parent.
    KJCFunctionObject(const KJCFunctionObject &other);

    /// Takes Q_ARG() values. One that is left out or converts to nothing is skipped, and the later ones move up.
    /// Does nothing once the function's page is gone.
    void execute(QGenericArgument first = {}, QGenericArgument second = {}, QGenericArgument third = {},
                 QGenericArgument fourth = {}, QGenericArgument fifth = {});

private:
    ComPtr<IJSFunction> m_function;
};

Q_DECLARE_METATYPE(KJCFunctionObject)

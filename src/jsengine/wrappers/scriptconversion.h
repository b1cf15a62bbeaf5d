#pragma once

#include "quorvane_global.h"
#include "tuzlite/script/kjsvariant.h"

#include <QHash>
#include <QMetaType>

#include <memory>

class QObject;

// How Qt's values pass to and from scripts when they are parameters, results and map entries. GUI thread only.

struct ScriptConverter
{
    KJSVariant (*toScript)(const void *value);
    /// New storage that holds the value, or the type's default when the script value is of another type.
    void *(*fromScript)(const KJSVariant &value);
};

struct ArgumentStorage
{
    void (*destroy)(void *storage);
    void *(*createDefault)();
};

/// One parameter, or the result, of a call of a Qt method. It has no storage for a type without a conversion.
struct ArgumentHolder
{
    int metaType = QMetaType::UnknownType;
    std::shared_ptr<void> storage;

    const char *typeName() const { return QMetaType::typeName(metaType); }
};

/// Both tables are keyed by metatype id.
const QHash<int, ScriptConverter> &scriptConverterTable();
const QHash<int, ArgumentStorage> &argumentStorageTable();

/// The type that a member declares to the core; VT_EMPTY for one without a conversion.
QUORVANE_AUTOTEST_EXPORT VARTYPE scriptTypeOfMetaType(int metaType);
/// Registers KJCFunctionObject and the pointer to it, and returns the id of the former.
int functionObjectMetaType();

/// A type without a converter goes as plain data where it has such a form, and otherwise as an empty value.
QUORVANE_AUTOTEST_EXPORT KJSVariant toScriptValue(int metaType, const void *value);
/// A script function becomes a KJCFunctionObject whose parent is \a owner.
QUORVANE_AUTOTEST_EXPORT ArgumentHolder makeArgument(int metaType, const KJSVariant &value, QObject *owner);
ArgumentHolder makeDefaultArgument(int metaType);

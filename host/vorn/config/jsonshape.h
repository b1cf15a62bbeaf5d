#pragma once

#include "vorn/vorn_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace vorn {

/// What one key of a JSON object should hold. Tables of these are data: `static constexpr JsonKey Keys[] = {…}`.
/// A dotted name, such as "extends.apiHandler", reaches into objects.
struct JsonKey
{
    enum Kind {
        Text,
        TextOrNumber, ///< An id, which a hand-written file easily gives as a number.
        Bool,
        Number,
        Array,
        TextArray, ///< An array of which every item is a string.
        Object,
        Size, ///< A string "width,height" of two whole numbers.
    };

    const char *name;
    Kind kind;
};

/// A line for each key of \a object that holds something else than \a keys say, in the order of the table, as
/// `<path>: "webDomains" should be an array`, with \a where (such as "user 2") after the path when the object is not
/// the whole file. Empty when all is well: a key that is absent or null, or that the table does not name, is fine.
/// Every such key reads as absent, so each is named: one named alone would leave the others to pass in silence.
VORN_EXPORT QStringList jsonShapeErrors(const QString &path, const QJsonObject &object, const JsonKey *keys,
                                        std::size_t count, const QString &where = {});

template <std::size_t Count>
QStringList jsonShapeErrors(const QString &path, const QJsonObject &object, const JsonKey (&keys)[Count],
                            const QString &where = {})
{
    return jsonShapeErrors(path, object, keys, Count, where);
}

/// Removes from \a object every key that \a keys name and that holds something else than they say, so that it reads as
/// absent rather than as a guess: 1 is not true, nor 42 an address. A dotted name reaches into objects, as in
/// jsonShapeErrors(), and removes the key from the object that holds it.
VORN_EXPORT void removeMistyped(QJsonObject &object, const JsonKey *keys, std::size_t count);

template <std::size_t Count>
void removeMistyped(QJsonObject &object, const JsonKey (&keys)[Count])
{
    removeMistyped(object, keys, Count);
}

} // namespace vorn

#pragma once

#include "vorn/vorn_global.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>

namespace vorn {

/// What one key of a JSON object should hold. Tables of these are data: `static constexpr JsonKey Keys[] = {…}`.
struct JsonKey
{
    enum Kind {
        Text,
        TextOrNumber, ///< An id, which a hand-written file easily gives as a number.
        Bool,
        Array,
        Object,
    };

    const char *name;
    Kind kind;
};

/// The first key of \a object that holds something else than \a keys say, as
/// `<path>: "webDomains" should be an array`, with \a where (such as "user 2") after the path when the object is not
/// the whole file. Empty when all is well: a key that is absent or null, or that the table does not name, is fine.
VORN_EXPORT QString jsonShapeError(const QString &path, const QJsonObject &object, const JsonKey *keys,
                                   std::size_t count, const QString &where = {});

template <std::size_t Count>
QString jsonShapeError(const QString &path, const QJsonObject &object, const JsonKey (&keys)[Count],
                       const QString &where = {})
{
    return jsonShapeError(path, object, keys, Count, where);
}

} // namespace vorn

#include "vorn/config/jsonshape.h"

namespace vorn {

namespace {

struct KindRule
{
    bool (*accepts)(const QJsonValue &value);
    const char *expected;
};

/// By JsonKey::Kind.
constexpr KindRule Rules[] = {
    {[](const QJsonValue &value) { return value.isString(); }, "a string"},
    {[](const QJsonValue &value) { return value.isString() || value.isDouble(); }, "a string or a number"},
    {[](const QJsonValue &value) { return value.isBool(); }, "true or false"},
    {[](const QJsonValue &value) { return value.isArray(); }, "an array"},
    {[](const QJsonValue &value) { return value.isObject(); }, "an object"},
};

} // namespace

QString jsonShapeError(const QString &path, const QJsonObject &object, const JsonKey *keys, std::size_t count,
                       const QString &where)
{
    for (const JsonKey *key = keys; key != keys + count; ++key) {
        const QJsonValue value = object.value(QLatin1String(key->name));
        const KindRule &rule = Rules[key->kind];
        if (!value.isUndefined() && !value.isNull() && !rule.accepts(value))
            return QString("%1: %2\"%3\" should be %4")
                .arg(path, where.isEmpty() ? QString() : QString(where + ": "), QString(key->name),
                     QString(rule.expected));
    }
    return {};
}

} // namespace vorn

/*
 * Checks JSON objects against tables that give a kind for each key. The kind is the index of its
 * rule in Rules, and fits() applies that rule. jsonShapeErrors() only reports the values that do
 * not fit, while removeMistyped() takes them out of the object; both follow dotted names one step
 * at a time.
 */
#include "vorn/config/jsonshape.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace vorn {

namespace {

struct KindRule
{
    bool (*accepts)(const QJsonValue &value);
    // Completes the message "should be …", so it is worded as a noun phrase or a choice of values.
    const char *expected;
};

bool isSize(const QJsonValue &value)
{
    const QStringList sides = value.toString().split(',');
    const auto isWhole = [](const QString &side) {
        bool ok = false;
        // A failed toInt() returns 0, which would pass the comparison, so `ok` has to be tested
        // too. Spaces around a number are allowed: "800, 600" fits, while "800", "800,-1" and
        // "800,6.5" do not.
        return side.trimmed().toInt(&ok) >= 0 && ok;
    };
    return value.isString() && sides.size() == 2 && std::all_of(sides.begin(), sides.end(), isWhole);
}

/// By JsonKey::Kind.
constexpr KindRule Rules[] = {
    {[](const QJsonValue &value) { return value.isString(); }, "a string"},
    {[](const QJsonValue &value) { return value.isString() || value.isDouble(); }, "a string or a number"},
    {[](const QJsonValue &value) { return value.isBool(); }, "true or false"},
    {[](const QJsonValue &value) { return value.isDouble(); }, "a number"},
    {[](const QJsonValue &value) { return value.isArray(); }, "an array"},
    {[](const QJsonValue &value) {
         const QJsonArray items = value.toArray();
         // Anything but an array converts to an empty one, of which all items are strings, so the
         // kind of the value itself must be tested. A truly empty array fits.
         return value.isArray()
                && std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return item.isString(); });
     },
     "an array of strings"},
    {[](const QJsonValue &value) { return value.isObject(); }, "an object"},
    {isSize, "a string \"width,height\", such as \"800,600\""},
};

/// The value under a dotted \a name; undefined where a step is missing or no object.
QJsonValue valueAt(const QJsonObject &object, const char *name)
{
    QJsonValue current = object;
    for (const QString &step : QString::fromLatin1(name).split('.')) {
        // With "extends" holding 5, "extends.apiHandler" is undefined and so passes. The 5 is
        // reported only if the table names "extends" as well.
        if (!current.isObject())
            return QJsonValue::Undefined;
        current = current.toObject().value(step);
    }
    return current;
}

// Catches a kind added without a rule as long as Size stays the last enumerator. It compares the
// count only: the order of Rules must be kept equal to that of the enum by hand.
static_assert(std::size(Rules) == JsonKey::Size + 1, "a rule for every kind");

bool fits(const QJsonValue &value, JsonKey::Kind kind)
{
    // Absent and null pass for every kind, so no table can make a key mandatory.
    return value.isUndefined() || value.isNull() || Rules[kind].accepts(value);
}

/// Removes the value under the dotted path \a steps of \a object when it does not fit \a kind; whether it did.
bool removeMistypedAt(QJsonObject &object, const QStringList &steps, int step, JsonKey::Kind kind)
{
    const QString &name = steps[step];
    if (step + 1 == steps.size()) {
        if (fits(object.value(name), kind))
            return false;
        object.remove(name);
        return true;
    }
    const QJsonValue inner = object.value(name);
    // The path ends early, so there is no key to remove, and the value found here is left for its
    // own table entry to judge.
    if (!inner.isObject())
        return false;
    // toObject() gives a copy, so a removal further in shows only once each level has put its copy
    // back. If "extends.apiHandler" is removed, "extends" stays, even when that leaves it empty.
    QJsonObject changed = inner.toObject();
    if (!removeMistypedAt(changed, steps, step + 1, kind))
        return false;
    object.insert(name, changed);
    return true;
}

} // namespace

QStringList jsonShapeErrors(const QString &path, const QJsonObject &object, const JsonKey *keys, std::size_t count,
                            const QString &where)
{
    QStringList errors;
    for (const JsonKey *key = keys; key != keys + count; ++key) {
        const QJsonValue value = valueAt(object, key->name);
        if (!fits(value, key->kind))
            errors << QString("%1: %2\"%3\" should be %4")
                          .arg(path, where.isEmpty() ? QString() : QString(where + ": "), QString(key->name),
                               QString(Rules[key->kind].expected));
    }
    return errors;
}

void removeMistyped(QJsonObject &object, const JsonKey *keys, std::size_t count)
{
    // Entries are applied in turn to the same object, so a dotted name finds its outer object
    // already gone if an earlier entry removed it.
    for (const JsonKey *key = keys; key != keys + count; ++key)
        removeMistypedAt(object, QString::fromLatin1(key->name).split('.'), 0, key->kind);
}

} // namespace vorn

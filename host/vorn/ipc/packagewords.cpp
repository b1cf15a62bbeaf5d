/*
 * Packs the lines about a package into a compact JSON object with one array, and unpacks them
 * again under the same key.
 */
#include "vorn/ipc/packagewords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorn::localsocket {

namespace {

constexpr char ProblemsKey[] = "packageProblems";

} // namespace

QByteArray packageWords(const QStringList &problems)
{
    return QJsonDocument(QJsonObject{{ProblemsKey, QJsonArray::fromStringList(problems)}})
        .toJson(QJsonDocument::Compact);
}

bool readPackageWords(const QByteArray &words, QStringList *problems)
{
    const QJsonValue lines = QJsonDocument::fromJson(words).object().value(ProblemsKey);
    // Text that is not JSON, or lacks the key, ends here as well, with the caller's list left
    // untouched.
    if (!lines.isArray())
        return false;
    problems->clear();
    for (const QJsonValue &line : lines.toArray())
        *problems << line.toString();
    return true;
}

} // namespace vorn::localsocket

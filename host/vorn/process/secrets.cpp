#include "vorn/process/secrets.h"

#include <QHash>
#include <QMutex>
#include <QProcessEnvironment>

#include <unistd.h>

namespace vorn::secrets {
namespace {

struct Store
{
    QMutex mutex;
    QHash<QByteArray, QString> values;
};

Store &store()
{
    static Store store;
    return store;
}

bool isCredential(const QByteArray &name)
{
    return name.startsWith("QUORVANE_") && (name.endsWith("_ACCESS_ID") || name.endsWith("_SECRET_KEY"));
}

} // namespace

void takeFromEnvironment()
{
    // Read first, written only when there is something to take: another thread may read the environment meanwhile.
    QByteArrayList names;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        if (const QByteArray name = variable.left(variable.indexOf('=')); isCredential(name))
            names << name;
    }
    if (names.isEmpty())
        return;

    const QMutexLocker locker(&store().mutex);
    for (const QByteArray &name : names) {
        store().values.insert(name, qEnvironmentVariable(name.constData()));
        qunsetenv(name.constData());
    }
}

bool contains(const QByteArray &name)
{
    takeFromEnvironment();
    const QMutexLocker locker(&store().mutex);
    return store().values.contains(name);
}

QString value(const QByteArray &name)
{
    takeFromEnvironment();
    const QMutexLocker locker(&store().mutex);
    return store().values.value(name);
}

QStringList childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QMutexLocker locker(&store().mutex);
    for (auto it = store().values.cbegin(); it != store().values.cend(); ++it)
        environment.insert(QString::fromLatin1(it.key()), it.value());
    return environment.toStringList();
}

} // namespace vorn::secrets

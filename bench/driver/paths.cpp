/*
 * Names the launcher, the demo accounts, and whatever lies beside the running executable.
 */
#include "bench/driver/paths.h"

#include <QCoreApplication>

QString paths::launcher()
{
    return LAUNCHER;
}

QString paths::demoAccounts()
{
    return DEMO_ACCOUNTS;
}

QString paths::built(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

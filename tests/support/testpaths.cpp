/*
 * Joins names to folders that macros fix at compile time; nothing here checks that the resulting
 * path exists.
 */
#include "support/testpaths.h"

QString TestPaths::program(const QString &name)
{
    return BIN_DIR "/" + name;
}

QString TestPaths::sample(const QString &id)
{
    return SAMPLE_DIR "/" + id;
}

QString TestPaths::library(const QString &name)
{
    return libraryFolder() + '/' + name + ".so";
}

QString TestPaths::libraryFolder()
{
    return TEST_LIBRARY_DIR;
}

QString TestPaths::source(const QString &relativePath)
{
    return SOURCE_DIR "/" + relativePath;
}

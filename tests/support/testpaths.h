#pragma once

#include <QString>

/// Where the build has put things.
namespace TestPaths {

QString program(const QString &name = "quorvane");
/// The package folder of a sample.
QString sample(const QString &id);
/// The file of a library made with quorvane_add_test_library().
QString library(const QString &name);
/// The folder of those libraries, and the tests' Qt plug-ins below it.
QString libraryFolder();
/// A file of the source tree.
QString source(const QString &relativePath);

} // namespace TestPaths

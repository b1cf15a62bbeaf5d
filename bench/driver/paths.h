#pragma once

#include <QString>

namespace paths {

QString launcher();
QString demoAccounts();
/// A program, library or package that was built for the bench.
QString built(const QString &name);

} // namespace paths

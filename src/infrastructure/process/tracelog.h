#pragma once

#include <QString>

/// Writes "function --> message" to the host's log: the form of the independent process's trace lines.
void traceLog(const QString &message, const char *function);

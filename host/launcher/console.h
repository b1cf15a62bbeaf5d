#pragma once

class QString;

/// Writes \a reason to stderr as one line, and returns the exit code of a failure.
int fail(const QString &reason);

/// Turns Qt's abort on a missing display, and the warnings that lead up to it, into one line and an exit.
void installConsoleMessageHandler();

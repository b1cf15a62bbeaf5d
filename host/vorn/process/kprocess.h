#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>

namespace vorn::guardwell {

/// The guarded ways out of the process.
class VORN_EXPORT KProcess
{
public:
    /// Whether \a url may be handed to a browser: a well-formed http or https address.
    static bool checkUrl(const QString &url);

    /// Starts a program that outlives this one. No shell sees the arguments.
    static bool StartDetach(const QString &program, const QStringList &arguments);
};

} // namespace vorn::guardwell

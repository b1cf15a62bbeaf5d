#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QString>

namespace AppFrameWork {

/// An app's own log. No level ends anything, fatal() included.
class TUZLITE_EXPORT IKAppLogger
{
public:
    virtual ~IKAppLogger() = default;

    virtual void debug(const QString &text) = 0;
    virtual void critical(const QString &text) = 0;
    virtual void fatal(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
};

} // namespace AppFrameWork

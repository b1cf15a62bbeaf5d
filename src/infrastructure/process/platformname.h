#pragma once

#include <QString>

/// What address templates put in place of "${platform}".
inline QString platformName()
{
    return "pc";
}

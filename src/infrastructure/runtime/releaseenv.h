#pragma once

#include <QtGlobal>

/// Keeps the framework's run flag raised for as long as any object of this class lives.
class ReleaseEnv
{
public:
    ReleaseEnv();
    ~ReleaseEnv();
    Q_DISABLE_COPY_MOVE(ReleaseEnv)
};

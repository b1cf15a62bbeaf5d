#pragma once

#include "os/filelock.h"

/// The lock that the first process of an app holds. Making the object tries to take it.
class KInstanceMutex : public os::FileLock
{
public:
    explicit KInstanceMutex(const QString &appId);
};

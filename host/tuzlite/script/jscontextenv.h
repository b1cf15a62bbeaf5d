#pragma once

#include <QtGlobal>

/// Says which script made a call. The default value names nobody; as the target of an event it means everybody.
struct JSContextEnv
{
    qint32 browserId = -1;
    qint64 documentId = -1; ///< changes with every navigation

    bool operator==(const JSContextEnv &other) const
    {
        return browserId == other.browserId && documentId == other.documentId;
    }
    bool operator!=(const JSContextEnv &other) const { return !(*this == other); }
};

#pragma once

#include <QString>

namespace opensdk {

/// What a request is signed with. Neither value may be logged, shown or written anywhere.
struct Credentials
{
    QString accessId;
    QString secretKey;
};

/// The host's values, unless this module's plug-in settings override them.
Credentials loadCloudCredentials();
Credentials loadOpenPlatCredentials();

} // namespace opensdk

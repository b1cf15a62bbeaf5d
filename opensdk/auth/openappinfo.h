#pragma once

#include <QString>

namespace opensdk {

/// What the consent manager and its dialogs know of their app.
struct OpenAppInfo
{
    QString appId;
    QString appName;
    bool showAgreement = false; ///< Whether the dialogs link to the privacy policy and the terms of service.
    QString privacyPolicyName;  ///< May be empty, like userProtocolName: the links are then named after the app.
    QString userProtocolName;
};

} // namespace opensdk

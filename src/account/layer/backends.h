#pragma once

#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/account/kcloudsvrproxy.h"

/// How the account layer finds the host's services. Each is null when the host lacks it.
namespace backends {

/// The name under which the framework is known to the account SDK.
inline constexpr char ClientId[] = "quorframe";

pelacct::KAccountSdkProxy *sdk();
/// The SDK, provided that it is enabled for the framework; otherwise the cloud service is in charge.
pelacct::KAccountSdkProxy *enabledSdk();
/// The SDK's account for a client, whether or not the SDK is enabled.
pelacct::IAccount *account(const QString &clientId = ClientId);
KCloudSvrProxy *cloud();
/// The cloud service, with the account wrapper listening to it.
KCloudSvrProxy *watchedCloud();

/// Whether the commercial configuration lets the SDK answer for memberships.
bool isSdkSwitchOn();

} // namespace backends

#include "opensdk/network/networkprocregistry.h"

#include "opensdk/network/kcdnresnetworkproc.h"
#include "opensdk/network/kcloudplatgetlogincode.h"
#include "opensdk/network/kopenplatauthorize.h"

#include <map>
#include <memory>

namespace {

constexpr char CommonProc[] = "CommonNetworkProc";
constexpr char CdnProc[] = "GetCdnResource";
constexpr char LoginCodeProc[] = "GetLoginCode";
constexpr char AuthorizeProc[] = "OpenPlatAuthorize";
constexpr char OpenPlatProc[] = "OpenPlatNetworkProc";

template <typename Proc>
struct Factory final : INetworkProcFactory
{
    INetworkProc *create(QObject *parent) override { return new Proc(parent); }
    void release() override { delete this; }
};

using KCommonNetWorkProc_Factory = Factory<KCommonNetWorkProc>;
using KCdnResNetworkProc_Factory = Factory<KCdnResNetworkProc>;
using KCloudPlatGetLoginCode_Factory = Factory<KCloudPlatGetLoginCode>;
using KOpenPlatAuthorize_Factory = Factory<KOpenPlatAuthorize>;
using KOpenPlatNetworkProc_Factory = Factory<KOpenPlatNetworkProc>;

struct Release
{
    void operator()(INetworkProcFactory *factory) const { factory->release(); }
};

auto &networkProcRegistry()
{
    static std::map<QString, std::unique_ptr<INetworkProcFactory, Release>> registry;
    return registry;
}

void registerProcedures()
{
    auto &registry = networkProcRegistry();
    registry[CommonProc].reset(new KCommonNetWorkProc_Factory);
    registry[CdnProc].reset(new KCdnResNetworkProc_Factory);
    registry[LoginCodeProc].reset(new KCloudPlatGetLoginCode_Factory);
    registry[AuthorizeProc].reset(new KOpenPlatAuthorize_Factory);
    registry[OpenPlatProc].reset(new KOpenPlatNetworkProc_Factory);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerProcedures)

INetworkProcFactory *findNetworkProcFactory(const QString &name)
{
    const auto &registry = networkProcRegistry();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second.get();
}

QString procedureNameForType(int type)
{
    static const std::pair<const char *, QList<int>> typesByProcedure[] = {
        {OpenPlatProc, {0, 1, 7, RequestInfo::PackageQuery, RequestInfo::PackageCookie, 13}},
        {AuthorizeProc, {RequestInfo::SyncScopes, RequestInfo::GrantScope, RequestInfo::RevokeScope, 8}},
        {LoginCodeProc, {RequestInfo::LoginCode}},
        {CdnProc, {RequestInfo::CdnResource, 12}},
        {CommonProc, {RequestInfo::Common}},
    };
    for (const auto &[name, types] : typesByProcedure) {
        if (types.contains(type))
            return name;
    }
    return {};
}

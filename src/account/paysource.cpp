#include "account/paysource.h"

#include "infrastructure/process/platformname.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappmetadata.h"

#include <QUrl>

QString paySource(KAppRuntimeEnv &env)
{
    const AppFrameWork::IKAppMetaData *metaData = env.metaData();
    return metaData ? metaData->payCsource() : "pc_" + env.getAppInfo().appId;
}

QString expandOperationsLink(QString link, KAppRuntimeEnv &env)
{
    if (!link.contains("${csource}"))
        return link;
    return link.replace("${platform}", platformName())
        .replace("${csource}", QUrl::toPercentEncoding(paySource(env)))
        .replace("${component}", QUrl::toPercentEncoding(env.getAppInfo().src));
}

#include "account/vipcardmaterial.h"

#include "account/paysource.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QUrl>

namespace {

enum JumpType { JumpToLink = 1, JumpToPay = 2, JumpNowhere = 100 };

/// Where each kind lies in "mian_card". A kind without a skinned picture set has the one picture named by its key.
constexpr struct
{
    const char *section;
    const char *pictureSets;
    const char *key;
} Layouts[] = {
    {"badge", "sub_material_icon", "icon"},
    {"syn_main_button", "sub_material_button", "frame_button"},
    {"sub_material_frame_circle", nullptr, "frame_head_circle"},
    {"sub_material_head_circle", nullptr, "head_circle"},
};

constexpr struct
{
    const char *keySuffix;
    QIcon::Mode mode;
} IconStates[] = {{"_normal", QIcon::Normal}, {"_hover", QIcon::Active}, {"_click", QIcon::Selected}};

QJsonObject card(const QVariantMap &config)
{
    return QJsonValue::fromVariant(config.value("mian_card")).toObject();
}

} // namespace

VipCardMaterial::VipCardMaterial(Kind kind, const QVariantMap &config)
    : m_kind(kind)
    , m_object(card(config).value(Layouts[kind].section).toObject())
    , m_marketingKey(config.value("mk_key").toString())
{
}

bool VipCardMaterial::hasCard(const QVariantMap &config)
{
    return !card(config).isEmpty();
}

QJsonObject VipCardMaterial::pictureUrls(KAppRuntimeEnv *env) const
{
    const auto &layout = Layouts[m_kind];
    if (!layout.pictureSets)
        return {{layout.key, m_object.value(layout.key).toString()}};
    const bool dark = KDrawHelper::isDarkSkin() && env && env->canSwitchSkin();
    return m_object.value(layout.pictureSets).toObject().value(dark ? "dark" : "light").toObject();
}

void VipCardMaterial::download(KAppRuntimeEnv *env, QObject *receiver)
{
    if (isEmpty())
        return;
    const QJsonObject urls = pictureUrls(env);
    for (auto it = urls.begin(); it != urls.end(); ++it) {
        const QString url = it.value().toString();
        const QString filePath = KVeyUtil::corvixCacheFilePath(url);
        m_expectedFiles.insert(it.key(), filePath);
        KVeyUtil::downloadImage(it.key(), url, filePath, receiver, "onIconDownlodFinished");
    }
}

bool VipCardMaterial::takePicture(const QString &key, const QString &filePath)
{
    const auto &layout = Layouts[m_kind];
    if (filePath.isEmpty() || !key.contains(layout.key) || m_expectedFiles.value(key) != filePath)
        return false;
    m_files.insert(key, filePath);
    return !layout.pictureSets || m_files.size() >= int(std::size(IconStates));
}

QIcon VipCardMaterial::icon() const
{
    QIcon icon;
    for (const auto &state : IconStates) {
        const QString file = m_files.value(QString(Layouts[m_kind].key) + state.keySuffix);
        if (const QImage picture = KPicture::read(file); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture), state.mode);
    }
    return icon;
}

QVariantMap VipCardMaterial::clickMap(KAppRuntimeEnv *env) const
{
    const QString mode = m_object.value("mode").toString();
    int jumpType = JumpNowhere;
    if (mode == "goto_pay")
        jumpType = JumpToPay;
    else if (mode == "goto_h5" || m_kind == Badge)
        jumpType = JumpToLink;

    const QString link = QUrl::fromPercentEncoding(m_object.value("url").toString().toUtf8());
    const QJsonObject offer = m_object.value("pay_params").toObject();
    return {
        {"jump_type", jumpType},
        {"link", env ? expandOperationsLink(link, *env) : link},
        {"payconfig", offer.value("payconfig").toString()},
        {"sku_key", offer.value("sku_key").toString()},
        {"mk_key", m_marketingKey},
    };
}

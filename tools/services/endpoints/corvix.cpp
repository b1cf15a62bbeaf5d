#include "service.h"

using namespace services;

namespace {

// The demo operations configurations. "$BASE" stands for the services' own address.

constexpr auto VisitorPanel = R"({
    "icon_list": [
        {"icon_name": "member_fill_vip_l_16", "description": "Become a VIP", "jump_type": 2, "payconfig": "pc_vip"},
        {"icon_name": "member_fill_svip_l_16", "description": "Become a Super VIP", "jump_type": 2, "payconfig": "pc_svip"}
    ],
    "vip_text": "Upgrade", "vip_text_name": "KAppTitleBar_Upgrade_Filled",
    "vip_jump_type": {"jump_type": 2, "payconfig": "pc_vip"},
    "text": "No adverts, more cloud space and every template in the store.",
    "sub_text": "From $4.99 a month", "sub_text_name": "KUserPanelSubText",
    "btn_text": "Upgrade", "btn_name": "KUserPanelBtnUpgrade",
    "btn_jump_type": {"jump_type": 2, "payconfig": "pc_vip", "sku_key": "vip_month"}, "mk_key": "demo_upgrade"
})";

constexpr auto MemberPanel = R"({
    "icon_list": [
        {"icon_name": "member_fill_vip_active_l_16", "description": "VIP", "jump_type": 1, "link": "$BASE/privilege_page"},
        {"icon_name": "member_fill_svip_active_l_16", "description": "Super VIP", "jump_type": 1,
         "link": "$BASE/privilege_page"}
    ],
    "vip_text": "Renew", "vip_text_name": "KAppTitleBar_Upgrade_VeltoLink",
    "vip_jump_type": {"jump_type": 2, "payconfig": "pc_svip"},
    "text": "Thank you for being a member. All your privileges are active.",
    "sub_text": "Save 20% a year", "sub_text_name": "KUserPanelSubText_Vip",
    "btn_text": "Renew", "btn_name": "KUserPanelBtnUpgrade",
    "btn_jump_type": {"jump_type": 2, "payconfig": "pc_svip", "sku_key": "svip_year"}, "mk_key": "demo_renew"
})";

constexpr auto CardSheet = R"({
    "categoryList": [{"applist": ["sample-engine"], "frame_channelcode": "demo_card", "pannel_channelcode": "demo_card_panel"}]
})";

constexpr auto Card = R"({
    "mk_key": "demo_card",
    "mian_card": {
        "badge": {
            "mode": "goto_h5", "url": "$BASE/privilege_page?csource=${csource}&component=${component}",
            "sub_material_icon": {"light": $BADGE, "dark": $BADGE}
        },
        "syn_main_button": {
            "mode": "goto_pay", "pay_params": {"payconfig": "pc_svip", "sku_key": "svip_month"},
            "sub_material_button": {"light": $BUTTON, "dark": $BUTTON}
        },
        "sub_material_frame_circle": {"frame_head_circle": "$BASE/corvix/pictures/ring/normal.svg"},
        "sub_material_head_circle": {"head_circle": "$BASE/corvix/pictures/ring/normal.svg"}
    }
})";

constexpr auto Offer = R"({
    "title": "Unlock {funcName}", "content": "Members use it without limits.", "button": "See the plans"
})";

QString pictureSet(const QString &key, const QString &picture)
{
    return QString(R"({"%1_normal": "%2/normal.svg", "%1_hover": "%2/hover.svg", "%1_click": "%2/click.svg"})")
        .arg(key, "$BASE/corvix/pictures/" + picture);
}

void configuration(const Request &request, Response &response)
{
    const QMap<QString, QString> configurations{
        {"pc_panel", param(request, "member") == "true" ? MemberPanel : VisitorPanel},
        {"pc_framework_card_config", CardSheet},
        {"demo_card", Card},
        {"demo_offer", Offer},
    };
    QString text = configurations.value(param(request, "code"), "[]");
    text.replace("$BADGE", pictureSet("icon", "badge"))
        .replace("$BUTTON", pictureSet("frame_button", "button"))
        .replace("$BASE", QString("http://127.0.0.1:%1").arg(request.local_port));
    response.set_content("{\"data\": " + text.toStdString() + "}", "application/json");
}

void picture(const Request &request, Response &response)
{
    static const QMap<QString, QString> shapes{
        {"badge", R"svg(width="16" height="16" viewBox="0 0 16 16">%1<circle cx="8" cy="8" r="8" fill="url(#gold)"/>
            <path d="M3.8 5.8 6.1 7.6 8 4.5l1.9 3.1 2.3-1.8-.9 5.1H4.7z" fill="#54360a"/>)svg"},
        {"button",
         R"svg(width="64" height="24" viewBox="0 0 64 24">%1<rect width="64" height="24" rx="12" fill="url(#gold)"/>
            <text x="32" y="16" text-anchor="middle" font-family="sans-serif" font-size="11" fill="#54360a">Get VIP</text>)svg"},
        {"ring", R"svg(width="96" height="96" viewBox="0 0 96 96">%1
            <circle cx="48" cy="48" r="45" fill="none" stroke="url(#gold)" stroke-width="5"/>)svg"},
    };
    static const QMap<QString, QString> golds{
        {"normal.svg", "#e9b45c"}, {"hover.svg", "#f6cf8c"}, {"click.svg", "#d39b3e"}};

    const QString path = QString::fromStdString(request.path);
    const QString shape = shapes.value(path.section('/', -2, -2));
    const QString gold = golds.value(path.section('/', -1));
    if (shape.isEmpty() || gold.isEmpty()) {
        response.status = 404;
        return;
    }
    const QString gradient = QString(R"(<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
        <stop offset="0" stop-color="#f9dca3"/><stop offset="1" stop-color="%1"/></linearGradient>)")
                                 .arg(gold);
    const QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )" + shape.arg(gradient) + "</svg>";
    response.set_content(svg.toStdString(), "image/svg+xml");
}

const Service service({"corvix"}, {{"GET", "/corvix/config", configuration}, {"GET", "/corvix/pictures/*", picture}});

} // namespace

#include "service.h"

using namespace services;

namespace {

struct Plan
{
    const char *type;
    const char *skuKey;
    const char *name;
    const char *price;
    const char *benefits;
};

constexpr Plan Plans[] = {
    {"20", "vip_month", "VIP", "$4.99", "<li>No adverts<li>100 page conversions a month<li>100 GB of cloud space"},
    {"40", "svip_month", "Super VIP", "$8.99",
     "<li>Everything in VIP<li>Every template in the store<li>Priority support"},
};

// The pay dialog gives its page the bridge, and records the purchase that the page reports.
constexpr auto BuyScript = R"(<script>
function buy(type, sku_key, name) {
  const info = JSON.stringify({type, sku_key, name, days: 31});
  velto.fromJSAsynCall(JSON.stringify({method: "updatevipinfo", params: {info}}));
  document.querySelector(".muted").textContent = "Thank you. You are now a " + name + " member.";
}
</script>)";

QString planCards(bool forSale, bool signedIn)
{
    QString cards;
    for (const Plan &plan : Plans) {
        cards += QString("<div class=card><h2>%1</h2><div class=price>%2</div>a month<ul>%3</ul>")
                     .arg(plan.name, plan.price, plan.benefits);
        if (forSale) {
            cards += QString("<button id=%2 %4 onclick=\"buy('%1', '%2', '%3')\">Choose %3</button>")
                         .arg(plan.type, plan.skuKey, plan.name, signedIn ? "" : "disabled");
        }
        cards += "</div>";
    }
    return "<div class=cards>" + cards + "</div>";
}

QString signedInAs(const Request &request)
{
    const QString user = userId(request);
    return "<p class=muted>" + (user.isEmpty() ? "You are not signed in." : "Signed in as user " + user + ".") + "</p>";
}

void payPage(const Request &request, Response &response)
{
    const bool signedIn = !userId(request).isEmpty();
    const QString hint = signedIn ? "This is a demonstration: nothing is charged." : "Sign in to buy a membership.";
    replyPage(response, "Choose a plan", "<p class=muted>" + hint + "</p>" + planCards(true, signedIn) + BuyScript);
}

void privilegePage(const Request &request, Response &response)
{
    replyPage(response, "Member privileges", signedInAs(request) + planCards(false, false));
}

void userCentre(const Request &request, Response &response)
{
    replyPage(response, "User centre",
              signedInAs(request) + "<div class=card><a href=/privilege_page>See what members get</a></div>");
}

const Service service({"pay", "vip"}, {
                                          {"GET", "/pay", payPage},
                                          {"GET", "/pay/tembro", payPage},
                                          {"GET", "/privilege_page", privilegePage},
                                          {"GET", "/center_page/*", userCentre},
                                      });

} // namespace

#include "service.h"

using namespace services;

namespace {

// The page has no background of its own, so that the panel's shows through in either skin.
constexpr auto CardPage = R"html(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Membership card</title><link rel="icon" href="data:,">
<style>
  body { margin: 0 12px; overflow: hidden; font: 12px/1.5 Inter, sans-serif; user-select: none; }
  #card { position: relative; box-sizing: border-box; height: 138px; padding: 16px 18px; overflow: hidden;
          border-radius: 10px; color: #54360a; background: linear-gradient(135deg, #fdeccb, #f0c173); }
  h1 { margin: 0; font-size: 18px; }
  p { margin: 2px 0 0; width: 170px; color: #7a5520; }
  svg { position: absolute; right: 12px; top: 14px; fill: #fff; opacity: .55; }
  nav { position: absolute; left: 18px; bottom: 14px; }
  button { padding: 4px 14px; font: inherit; color: inherit; background: none; border: 0; border-radius: 13px;
           outline: 0; cursor: pointer; }
  #plans { color: #fbe3b4; background: #3b2a10; }
  #plans:hover { background: #54360a; }
</style></head>
<body><div id="card">
  <svg width="68" height="68" viewBox="0 0 16 16"><path d="M1.5 4.5 5 7.2l3-4.7 3 4.7 3.5-2.7-1.4 8.3H2.9z"/></svg>
  <h1>Super VIP</h1><p>Every template, no adverts and 100 GB of cloud space.</p>
  <nav><button id="plans">See plans</button><button id="later">Not now</button></nav>
</div>
<script>
  const tellPanel = name => AppFrameWork.Container.sendEvent(name);
  document.documentElement.onmouseleave = () => tellPanel("Leave");
  later.onclick = () => tellPanel("Hide");
  plans.onclick = () => {
    tellPanel("Hide");
    AppFrameWork.Account.upgradeVip({position: "identity_card", payconfig: "pc_svip"});
  };
</script></body></html>
)html";

void cardPage(const Request &, Response &response)
{
    response.set_content(CardPage, "text/html; charset=utf-8");
}

const Service service({"personalweb"}, {{"GET", "/user-ops/avatar-identity-card", cardPage}});

} // namespace

#include "service.h"

namespace services {
namespace {

constexpr auto PageTemplate = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>%1</title><link rel="icon" href="data:,">
<style>
  * { box-sizing: border-box; }
  body { margin: 0 auto; padding: 28px 36px; max-width: 820px; font: 14px/1.5 sans-serif; color: #1f2430;
         background: #f7f8fa; }
  h1 { margin: 0 0 4px; font-size: 22px; }
  h2 { margin: 0; font-size: 16px; }
  .muted { margin: 0 0 20px; color: #687083; }
  .cards { display: flex; gap: 16px; }
  .card { flex: 1; padding: 20px; background: #fff; border: 1px solid #e1e4ea; border-radius: 10px; }
  .price { margin: 6px 0; font-size: 26px; font-weight: 600; }
  .card ul { min-height: 84px; padding-left: 18px; color: #4a5264; }
  label { display: block; margin-bottom: 14px; }
  select, textarea { display: block; width: 100%; margin-top: 4px; padding: 8px; font: inherit; resize: none;
                     background: #fff; border: 1px solid #ccd1db; border-radius: 6px; }
  button { padding: 8px 22px; font: inherit; color: #fff; background: #3563e9; border: 0; border-radius: 6px;
           cursor: pointer; }
  button:hover { background: #2a52c8; }
  button:disabled { background: #b4bccd; cursor: default; }
</style></head>
<body><h1>%1</h1>%2</body></html>
)";

} // namespace

void replyPage(Response &response, const QString &title, const QString &bodyHtml)
{
    response.set_content(QString(PageTemplate).arg(title.toHtmlEscaped(), bodyHtml).toStdString(),
                         "text/html; charset=utf-8");
}

} // namespace services

#include "service.h"

namespace services {
namespace {

constexpr auto PageTemplate = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>%1</title><link rel="icon" href="data:,">
<script>document.documentElement.classList.toggle("dark", document.cookie.includes("velto_skin=dark"))</script>
<style>
  :root { --window: #f5f6f9; --card: #fff; --text: #1c2230; --faint: #5d6679; --border: #d3d8e1; --accent: #3565f2; }
  .dark { --window: #191b20; --card: #24272e; --text: #e9ecf2; --faint: #a3abba; --border: #3e434e; --accent: #4673f5; }
  * { box-sizing: border-box; }
  body { margin: 0 auto; padding: 36px; max-width: 820px; font: 14px/1.6 Inter, system-ui, sans-serif;
         color: var(--text); background: var(--window); }
  h1 { margin: 0 0 4px; font-size: 22px; font-weight: 600; }
  h2 { margin: 0; font-size: 16px; font-weight: 600; }
  :focus { outline: none; }
  :focus-visible { box-shadow: 0 0 0 2px var(--card), 0 0 0 3px var(--accent); }
  ::-webkit-scrollbar { width: 6px; }
  ::-webkit-scrollbar-thumb { border-radius: 3px; background: var(--border); }
  a { color: var(--accent); }
  .muted { margin: 0 0 24px; color: var(--faint); }
  .cards { display: flex; gap: 16px; }
  .card { flex: 1; padding: 24px; background: var(--card); border: 1px solid var(--border); border-radius: 10px; }
  .price { margin-top: 6px; font-size: 28px; font-weight: 600; }
  .card ul { margin: 20px 0; padding-left: 18px; line-height: 2; color: var(--faint); }
  label { display: block; margin-bottom: 14px; }
  select, textarea { display: block; width: 100%; margin-top: 4px; padding: 8px; font: inherit; resize: none;
                     color: inherit; background: var(--card); border: 1px solid var(--border); border-radius: 6px; }
  button { padding: 8px 22px; font: inherit; color: #fff; background: var(--accent); border: 0; border-radius: 6px; }
  button:hover:enabled { filter: brightness(1.1); }
  button:disabled { opacity: 0.45; }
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

#include "service.h"

using namespace services;

namespace {

void replyForm(const Request &request, Response &response, const QString &title, const QStringList &categories)
{
    QString options;
    const int selected = param(request, "category").toInt();
    for (int i = 0; i < categories.size(); ++i)
        options += QString("<option%1>%2</option>").arg(i == selected ? " selected" : "", categories[i]);

    const QString product = param(request, "product_name").toHtmlEscaped();
    replyPage(response, title,
              QString("<p class=muted>%1</p><form class=card method=post action=/feedback/rpt/pc>"
                      "<label>Category<select name=category>%2</select></label>"
                      "<label>Details<textarea name=details rows=4 required></textarea></label>"
                      "<button>Send</button></form>")
                  .arg(product.isEmpty() ? "We read every message." : "About " + product, options));
}

void feedbackPage(const Request &request, Response &response)
{
    replyForm(request, response, "Send feedback", {"Something does not work", "I have an idea", "Something else"});
}

void reportPage(const Request &request, Response &response)
{
    replyForm(request, response, "Report this app", {"Harmful content", "Misuse of my data", "Something else"});
}

void thanksPage(const Request &, Response &response)
{
    replyPage(response, "Thank you", "<p class=muted>This is a demonstration: your message went nowhere.</p>");
}

const Service service({"feedback", "report"}, {
                                                  {"GET", "/feedback/pc", feedbackPage},
                                                  {"GET", "/report/front", reportPage},
                                                  {"GET", "/feedback/rpt/pc", thanksPage},
                                                  {"POST", "/feedback/rpt/pc", thanksPage},
                                              });

} // namespace

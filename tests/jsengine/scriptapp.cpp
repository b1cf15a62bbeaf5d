#include "scriptapp.h"

#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/waituntil.h"
#include "tuzlite/script/kcefviewwidget.h"
#include "tuzlite/web/kwebpage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

QString wrapped(const QString &script)
{
    return QString(R"((source => {
        try {
            with (window.AppFrameWork || {})
                return String(JSON.stringify(eval(source)));
        } catch (error) {
            return "throws: " + error.message;
        }
    })(...%1))")
        .arg(QString(QJsonDocument(QJsonArray{script}).toJson()));
}

} // namespace

QString evaluate(KCefViewWidget *view, const QString &script)
{
    return PageDriver(view).evaluate(wrapped(script)).toString();
}

bool waitForWebPage(KCefViewWidget *view)
{
    return waitUntil([=] { return view->nativePageState() == KCefViewWidget::WebPageState; }, Patience);
}

TestPackage ScriptApp::package(const QString &id, const QByteArray &body)
{
    return TestPackage(id)
        .web("<!DOCTYPE html><script>var kept = []; function keep(...values) { kept.push(...values); }</script>" + body)
        .meta({{"apptype", "newweb"}, {"loadTimeoutInterval", 0}});
}

ScriptApp::ScriptApp(const TestPackage &package, const QVariantMap &params, bool wait)
    : RunningApp(package, params)
{
    if (!waitUntil([this] { return view() != nullptr; }, Patience) || (wait && !waitForWebPage(view())))
        qFatal("The page of %s did not load", qPrintable(package.id()));
}

KCefViewWidget *ScriptApp::view() const
{
    return find<KCefViewWidget>();
}

KWebPage *ScriptApp::page() const
{
    return find<KWebPage>();
}

void ScriptApp::start(const QString &script) const
{
    page()->evaluate(wrapped(script));
}

bool ScriptApp::reload() const
{
    QSignalSpy loaded(view(), &KCefViewWidget::sigLoadFinished);
    view()->reload();
    return loaded.wait(Patience) && loaded.last().first().toBool();
}

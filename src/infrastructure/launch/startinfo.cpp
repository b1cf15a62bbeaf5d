/*
 * Turns a launch that the host asks for into a start record, and answers questions about an app's
 * container from one constant table. The lookups by name and by type both go through findKind(),
 * which falls back to InvalidKind, so callers get a usable row even without an app.
 */
#include "infrastructure/launch/startinfo.h"

#include "tuzlite/apps/kappobj.h"
#include "tuzlite/telemetry/kdcinfoc.h"

using namespace AppFrameWork;

namespace {

struct ContainerKind
{
    ContainerType type;
    const char *name;
    const char *reportName;
    bool showsWeb;
};

// Kept out of the table, so it is reached only as the fallback. No row has an empty name, so a
// null app, which searches for one, ends here too.
constexpr ContainerKind InvalidKind = {InvalidContainer, "", "InvalideContainer", false};
constexpr ContainerKind ContainerKinds[] = {
    {HalyonWebApp, "halyonPage", "HalyonWebApp", true},
    {NativeWindow, "nativeWindow", "NativeWindow", false},
    {WebWindow, "webWindow", "WebWindow", true},
    {JqzWebWindow, "jqzWebWindow", "JqzWebWindow", true},
    {DocTaskpanel, "DocTaskpanel", "DocTaskpanel", false},
    {MainwindTaskpanel, "MainwindTaskpanel", "MainwindTaskpanel", false},
    {OyxSelectRangeWindow, "OyxSelectRangeWindow", "OyxSelectRangeWindow", false},
    {NativeMixWebWindow, "nativeMixWebWindow", "", true},
    {HalyonNewWebPage, "halyonNewWebPage", "halyonNewWebPage", true},
    {WebModelLessWindow, "WebModelLessWindow", "WebModelLessWindow", true},
};

template <typename Predicate>
const ContainerKind &findKind(Predicate matches)
{
    const auto *kind = std::find_if(std::begin(ContainerKinds), std::end(ContainerKinds), matches);
    return kind == std::end(ContainerKinds) ? InvalidKind : *kind;
}

const ContainerKind &kindOf(const KAppObj *app)
{
    // The comparison is exact: "webWindow" gives WebWindow, while "webwindow" matches no row and
    // counts as invalid.
    const QString name = app ? app->record().container() : QString();
    return findKind([&](const ContainerKind &kind) { return name == kind.name; });
}

} // namespace

AppStartInfo AppStartInfoTransfer(KAppObj &app, const KAppContext &context)
{
    AppStartInfo info;
    info.appId = context.appId;
    info.appName = app.record().givenName();
    info.src = context.src;
    info.params = context.params;
    // Commas become ampersands, so "800,600" is stored as "800&600", replacing any "size" that
    // came with the launch.
    info.params.insert("size", app.record().windowSize().replace(',', '&'));
    info.context = context;

    QString file = context.params.value("file").toString();
    if (file.isEmpty()) {
        file = context.params.value("filepath").toString();
        if (file.isEmpty())
            return info;
        KDcInfoC::instance()->postGeneralEvent(
            "vas_apprun_observer",
            {{"appid", context.appId}, {"operation", "AppStartInfoTransfer"}, {"data", context.src}});
    }
    // A path that came as "filepath" is stored as "file" too, so later readers need to look at one
    // key only.
    info.params.insert("file", file);
    // "a.txt||b.txt" gives two files, as empty parts are dropped; the parameter "file" keeps the
    // unsplit text.
    info.files = file.split('|', Qt::SkipEmptyParts);
    return info;
}

ContainerType parseContainerType(const KAppObj *app)
{
    return kindOf(app).type;
}

bool isWebContainerType(const KAppObj *app)
{
    return kindOf(app).showsWeb;
}

QString containerReportName(ContainerType type)
{
    return findKind([type](const ContainerKind &kind) { return kind.type == type; }).reportName;
}

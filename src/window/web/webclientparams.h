#pragma once

class QIcon;
class QString;

/// The keys of the parameter map that a browser delegate gives to a web client.
namespace WebClientParam {

constexpr char AppName[] = "appname";
constexpr char AppId[] = "appid";
constexpr char AppIcon[] = "appicon";
constexpr char Session[] = "session";
constexpr char ClientSize[] = "clientsize";
constexpr char PluginDir[] = "pluginDir";
constexpr char PluginVersion[] = "pluginversion";
constexpr char AutoCookie[] = "autocookie";
constexpr char OpenApp[] = "openapp";
/// Also the name of the runtime environment's property, and of the app's metadata key, that gives it.
constexpr char LoadTimeout[] = "loadTimeoutInterval";

} // namespace WebClientParam

/// The icon that the parameter "appicon" names: one of the theme, or an image file; null when it is neither, or the
/// picture is too large for an icon.
QIcon webClientIcon(const QString &appIcon);

/// Posts the telemetry event for a page that did not start.
void reportWebStartFailure(const QString &appId, const QString &source, const QString &function, const QString &reason);

#pragma once

#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/tuzlite_global.h"

#include <QHash>
#include <QMap>

class KAppObj;

namespace AppFrameWork {

class IKAccountAdapter;
class IKAppContainer;
class IKAppLogger;
class IKAppMetaData;
class IKAppSandbox;

/// The framework, as an app's own code sees it. The app's Initialize receives it; it and all that it hands out stay
/// valid until the app's Destroy has returned. GUI thread only.
class TUZLITE_EXPORT IKAppAdapter
{
public:
    virtual ~IKAppAdapter() = default;

    virtual IKAccountAdapter *getAccount() = 0;
    virtual const AppStartInfo &getAppStartInfo() = 0;
    virtual const AppInfo &getAppInfo() = 0;
    /// Null once the host has deleted the app object.
    virtual KAppObj *getApp() = 0;
    /// Null until the package has been read.
    virtual const IKAppMetaData *metaData() = 0;

    /// Posts a telemetry event, completed with the app's id, source and version.
    virtual void collectData(const QString &name, const QHash<QString, QString> &fields) = 0;
    virtual void collectData(const QString &name, const QMap<QString, QString> &fields) = 0;
    void collectData(const QString &name, std::initializer_list<std::pair<QString, QString>> fields)
    {
        collectData(name, QMap<QString, QString>(fields));
    }

    /// Subscribes the receiver's slot \a method, named without its one QVariantMap parameter, to an event of the app.
    virtual bool registEventsHandler(const QString &name, QObject *receiver, const char *method) = 0;
    /// Closes the app without asking it again.
    virtual void notifyAppQuit() = 0;
    /// Has no effect.
    virtual void setNeedDelayQuitApp(bool delay) = 0;
    /// Shows \a widget in the user panel, which takes it over when the result is true.
    virtual bool setCustomerUserPanelWidget(QWidget *widget) = 0;
    /// The app's log and its folders. Both belong to the framework and live as long as the app; they are set up before
    /// the app's code first runs, and are null only before that.
    virtual IKAppLogger *getLogger() = 0;
    virtual IKAppSandbox *getSandbox() = 0;
    /// Null before the container is made and after it has gone.
    virtual IKAppContainer *getAppContianer() = 0;
};

} // namespace AppFrameWork

#pragma once

#include "vorn/dirs.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariantMap>

class QObject;
class QWidget;

namespace AppFrameWork {
struct VIruVididOvuzNewsMsgData;
}

/// The exports of the toolbox plug-in, for callers that resolve them by name. GUI thread only.
namespace tinselbox {

/// A failure for the suite's reliability monitor.
struct MonitorRecord
{
    QString module;
    QString scene;
    QString subScene;
    QMap<QString, QString> fields;
    QString errorCode;
    QString errorText;
    int result = 0;
    int level = 4;
    qint64 category = 3;
};

/// The bits of ShowNotifyWnd's result; none is set when the user just closed the window.
enum NotifyResult {
    NotifyButtonClicked = 2,
    NotifyBlocked = 4, ///< the user does not want to see this message again
    NotifyQuitApp = 8,
};

/// The settings file in which show_notify_wnd records the messages that have been read, so that those who pick the
/// messages can leave them out; it has a group for each app and message.
inline QString notifyReadStatusFile()
{
    return vorn::dirs::tandrelHome() + "/velto6/tinselbox/store.ini";
}

inline QString notifyReadStatusGroup(const QString &appId, qint64 notifyMsgId)
{
    return appId + '-' + QString::number(notifyMsgId);
}

/// "show_feedback_dialog"; returns at once.
using ShowFeedbackDialog = void (*)(QWidget *parent, const QString &pageId, const QString &source,
                                    const QVariantMap &extra, void *reserved);
/// "show_retailinfo_dialog"; returns at once. Its recharge button calls the receiver's slot
/// onRetailRechargeClicked(QVariantMap).
using ShowRetailInfoDialog = void (*)(QWidget *parent, QObject *receiver, const QVariantMap &detail);
/// "show_accountdiagnose_wizard"; returns at once.
using ShowAccountDiagnoseWizard = void (*)(QWidget *parent, const QString &appId);
/// "AESEncrypt" and "AESDecrypt": AES-256-GCM. Decrypting with a wrong key, or altered data, gives a null array.
using AesFunction = QByteArray (*)(const QByteArray &data, const QByteArray &key);
/// "show_notify_wnd": runs a modal window, records the message as read and returns NotifyResult bits.
using ShowNotifyWnd = int (*)(QWidget *parent, const AppFrameWork::VIruVididOvuzNewsMsgData *message, bool inTaskPane);
/// "SREMonitorPost".
using SreMonitorPost = void (*)(const MonitorRecord *record);

} // namespace tinselbox

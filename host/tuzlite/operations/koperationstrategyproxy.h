#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QVariantMap>

/// Carries out the host's numbered marketing operations. The application object owns the only instance.
class TUZLITE_EXPORT KOperationStrategyProxy : public QObject
{
    Q_OBJECT

public:
    /// Every message takes (QWidget *anchor, const QVariantMap &request).
    enum MessageType {
        UserCenterPopup = 514, ///< Returns the anchor's user-centre pop-up (QWidget *), a child of the anchor.
        AiUpgradePopup = 515,  ///< Returns the anchor's AI-upgrade pop-up (QWidget *), a child of the anchor.
        Upgrade = 521,         ///< Opens the upgrade window for the request's "csource"; returns 0 (int) when it did.
    };

    using QObject::QObject;

    /// Returns false for an unknown message and for arguments of the wrong types.
    bool Invoke(int messageType, QGenericReturnArgument result, QGenericArgument anchor, QGenericArgument request);

private:
    Q_INVOKABLE QWidget *userCenterPopup(QWidget *anchor, const QVariantMap &request);
    Q_INVOKABLE QWidget *aiUpgradePopup(QWidget *anchor, const QVariantMap &request);
    Q_INVOKABLE int upgrade(QWidget *anchor, const QVariantMap &request);
};

#pragma once

#include <QObject>
#include <QVariantMap>

namespace AppFrameWork {
class IKAppAdapter;
}

/// A subscriber of an app's bus that keeps what it is sent.
class EventProbe : public QObject
{
    Q_OBJECT

public:
    EventProbe(AppFrameWork::IKAppAdapter *app, const QString &event);

    int count() const { return payloads.size(); }

    QList<QVariantMap> payloads;

signals:
    void received(const QVariantMap &payload);

private slots:
    void onEvent(const QVariantMap &payload);
};

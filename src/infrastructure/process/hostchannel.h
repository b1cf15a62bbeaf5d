#pragma once

#include "vorn/ipc/hostinterface.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class QObject;

// The launcher's channel "_TRANSMISSION_", on which a later launch of an app reaches its first process.
// Under a program that offers no such channel, these functions do nothing and report false.

bool hasHostChannel();

/// Messages arrive in the slot onIpcMessage(QString) of \a receiver, on its own thread.
void registerHostReceiver(QObject *receiver);
void unregisterHostReceiver();
/// Gives this process another address, for the receivers registered from now on.
void setHostInstanceId(const QString &instanceId);

/// Sends to the process that has this one's address: the first instance of the same app.
bool sendToHost(const QVariantMap &message);
bool sendTextToHost(const QString &text);
bool sendToInstance(const QString &targetInstanceId, const QVariantMap &message);

/// Has the launcher tell the user why the launch failed.
void reportFailureToHost(const QString &reason);
/// Has the launcher answer later launches with \a problems, what loading the package named.
void reportPackageProblemsToHost(const QStringList &problems);

/// The framework's message buffer.
class KHostMemBufferImpl final : public IKMemBuffer
{
public:
    explicit KHostMemBufferImpl(const QString &text);

    bool resize(int bytes) override;
    int size() const override;
    char16_t *data() override { return m_units.data(); }

private:
    std::vector<char16_t> m_units;
};

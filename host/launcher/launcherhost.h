#pragma once

#include "vorn/ipc/hostinterface.h"
#include "vorn/ipc/localsocket.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The launcher's side of IKHostInterface. A receiver is a socket named after instance id and channel, and is
/// called on the thread that registered it.
class LauncherHost final : public IKHostInterface
{
public:
    static LauncherHost &instance();

    const char16_t *instanceId() const override { return m_instanceId.c_str(); }
    void setInstanceId(const char16_t *instanceId) override { m_instanceId = instanceId; }

    bool isReady() const override;
    void registerReceiver(const char16_t *channel, void *context, Receiver receiver) override;
    void unregisterReceivers() override;
    bool send(const char16_t *targetInstanceId, const char16_t *channel, IKMemBuffer *message) override;
    /// Sends \a text as send() sends a message of its units, unless it takes more than a message may as UTF-8, and
    /// tells how it went. \a bytes is set to the size that counts, and \a words to those of the answer.
    static vorn::localsocket::Delivery sendText(const QString &targetInstanceId, const char16_t *channel,
                                                const QString &text, qsizetype *bytes, QByteArray *words);

    /// The words with which the app's running process answered, once the framework's entry has handed this process's
    /// launch to it; nothing before. The entry offers the launch at this process's own address, before it listens
    /// there, and only when the app runs elsewhere.
    std::optional<QByteArray> handOverWords() const { return m_handOverWords; }

    void reportLaunchFailure(const char16_t *reason) override { m_failure = QString::fromUtf16(reason); }
    void reportPackageWords(const char16_t *words) override { m_packageWords = QString::fromUtf16(words).toUtf8(); }
    /// Empty unless a failure was reported.
    QString launchFailure() const { return m_failure; }

private:
    LauncherHost();
    ~LauncherHost();

    std::u16string m_instanceId;
    std::vector<std::unique_ptr<QObject>> m_receivers; ///< each the parent of its server
    QString m_failure;
    QByteArray m_packageWords;
    std::optional<QByteArray> m_handOverWords;
};

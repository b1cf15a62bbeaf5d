#pragma once

/// The channel on which a later launch of an app reaches the app's first process. Its messages are JSON objects: the
/// options of the later launch, as the framework's entry reads them, and "src".
inline constexpr char16_t LaunchChannel[] = u"_TRANSMISSION_";

/// A message on a launcher channel: 16-bit units without a terminator.
class IKMemBuffer
{
public:
    virtual bool resize(int bytes) = 0;
    /// In bytes.
    virtual int size() const = 0;
    virtual char16_t *data() = 0;

protected:
    ~IKMemBuffer() = default;
};

/// What the launcher executable offers to the library that it runs, through its export
/// `extern "C" void GetHostInterface(IKHostInterface **)`. Texts are NUL-terminated UTF-16.
class IKHostInterface
{
public:
    /// \a message is valid during the call only.
    using Receiver = void (*)(void *context, const char16_t *channel, IKMemBuffer *message);

    /// The address of this process on the channels; every process of one app has the same.
    virtual const char16_t *instanceId() const = 0;
    /// Changes the address for the receivers that are registered afterwards.
    virtual void setInstanceId(const char16_t *instanceId) = 0;

    /// Whether receivers may be registered.
    virtual bool isReady() const = 0;
    virtual void registerReceiver(const char16_t *channel, void *context, Receiver receiver) = 0;
    virtual void unregisterReceivers() = 0;

    /// Waits, for a limited time, until the target's receiver has the message.
    virtual bool send(const char16_t *targetInstanceId, const char16_t *channel, IKMemBuffer *message) = 0;

    /// Makes the launcher end with an error, whatever the library returns. An empty \a reason takes that back.
    virtual void reportLaunchFailure(const char16_t *reason) = 0;
    /// What the library found wrong with the files of the app's package as it loaded it, as the words of
    /// vorn::localsocket::packageWords(): a later launch that arrives on LaunchChannel is answered with them, until the
    /// receivers are unregistered.
    virtual void reportPackageWords(const char16_t *words) = 0;

protected:
    ~IKHostInterface() = default;
};

#pragma once

#include <QtGlobal>

/// The commands that pin a new-UI web app, and the two settings that stop the offers to do so.
class KHalyonWebAppHandlerDelegate
{
public:
    virtual ~KHalyonWebAppHandlerDelegate() = default;

    /// An answer that cannot be stored is reported by the settings file, and the offer comes again.
    virtual bool isNoLongerPrompt() const = 0;
    virtual void setNoLongerPrompt() = 0;
    virtual bool isDonotAddTemporarily() const = 0;
    virtual void setDonotAddTemporarily() = 0;
    /// When the user declined, in milliseconds since 1970; now when they never did.
    virtual qint64 donotAddTemporarilyTime() const = 0;

    // True when the command is under way; the outcome comes as a signal.
    virtual bool checkShortcutCreated() = 0;
    virtual bool checkQuickAccessCreated() = 0;
    virtual bool createShortcut() = 0;
    virtual bool createQuickAccess() = 0;
};

#pragma once

#include <QVariantMap>

/// The export of the screen-grab library, for callers that resolve it by name.
namespace snapwell {

struct GrabRequest
{
    /// "from" names the caller in the log. "flags" and "ocrOnly" are accepted, but no text is recognised.
    QVariantMap parameters;
};

/// "trigger": lets the user pick a part of the screen, which goes to the clipboard. It runs an event loop until then,
/// and returns false when the user gives up.
using Trigger = bool (*)(const GrabRequest *request);

} // namespace snapwell

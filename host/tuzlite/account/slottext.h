#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QMetaMethod>

namespace pelacct {

/// Connects a signal to a method named by text: either as SLOT() makes it, or as a bare signature.
TUZLITE_EXPORT bool connectToSlotText(const QObject *sender, const QMetaMethod &signal, const QObject *receiver,
                                      const char *slot);

template <typename Sender, typename... Args>
bool connectToSlotText(const Sender *sender, void (Sender::*signal)(Args...), const QObject *receiver, const char *slot)
{
    return connectToSlotText(sender, QMetaMethod::fromSignal(signal), receiver, slot);
}

} // namespace pelacct

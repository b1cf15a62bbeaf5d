#include "tuzlite/account/slottext.h"

#include <QObject>

namespace pelacct {

bool connectToSlotText(const QObject *sender, const QMetaMethod &signal, const QObject *receiver, const char *slot)
{
    if (!sender || !receiver || !slot || !*slot)
        return false;
    const bool hasMethodCode = *slot >= '0' && *slot <= '9';
    const QByteArray signature = QMetaObject::normalizedSignature(hasMethodCode ? slot + 1 : slot);
    const int index = receiver->metaObject()->indexOfMethod(signature);
    if (index < 0) {
        qWarning("quorvane: %s has no method %s", receiver->metaObject()->className(), signature.constData());
        return false;
    }
    return QObject::connect(sender, signal, receiver, receiver->metaObject()->method(index));
}

} // namespace pelacct

/*
 * Keeps every payload it receives and stores it before emitting the signal, so that listeners find
 * it counted.
 */
#include "support/eventprobe.h"

#include "tuzlite/appframework/ikappadapter.h"

EventProbe::EventProbe(AppFrameWork::IKAppAdapter *app, const QString &event)
{
    if (!app || !app->registEventsHandler(event, this, "onEvent"))
        qWarning("cannot subscribe to %s", qPrintable(event));
}

void EventProbe::onEvent(const QVariantMap &payload)
{
    payloads << payload;
    emit received(payload);
}

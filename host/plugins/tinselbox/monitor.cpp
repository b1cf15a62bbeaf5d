/*
 * Flattens a failure record into text fields and posts them as one telemetry event; a null record
 * is ignored.
 */
#include "tinselboxapi.h"

#include "tuzlite/telemetry/kdcinfoc.h"

extern "C" Q_DECL_EXPORT void SREMonitorPost(const tinselbox::MonitorRecord *record)
{
    if (!record)
        return;
    TelemetryFields fields = record->fields;
    // Inserted after the record's own fields, so these values win where a key occurs in both.
    fields.insert({
        {"module", record->module},
        {"scene", record->scene},
        {"sub_scene", record->subScene},
        {"error_code", record->errorCode},
        {"error_text", record->errorText},
        {"result", QString::number(record->result)},
        {"level", QString::number(record->level)},
        {"category", QString::number(record->category)},
    });
    KDcInfoC::instance()->postGeneralEvent("sre_monitor", fields);
}

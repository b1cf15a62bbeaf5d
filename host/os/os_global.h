/*
 * Marks what the library exports, through Qt's own export macro.
 */
#pragma once

#include <QtGlobal>

#define OS_EXPORT Q_DECL_EXPORT

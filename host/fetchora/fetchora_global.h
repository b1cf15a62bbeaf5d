/*
 * Defines the macro that exports a class from its library.
 */
#pragma once

#include <QtGlobal>

#define FETCHORA_EXPORT Q_DECL_EXPORT

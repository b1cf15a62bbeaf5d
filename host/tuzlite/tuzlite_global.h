#pragma once

#include <QtGlobal>

#define TUZLITE_EXPORT Q_DECL_EXPORT

#pragma once

#include <QtGlobal>

#define VORN_EXPORT Q_DECL_EXPORT

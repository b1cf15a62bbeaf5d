#pragma once

#include <QtGlobal>

#define QUORVANE_EXPORT Q_DECL_EXPORT

/// Marks an internal that only the tests reach from outside the library.
#ifdef QUORVANE_BUILD_TESTS
#define QUORVANE_AUTOTEST_EXPORT QUORVANE_EXPORT
#else
#define QUORVANE_AUTOTEST_EXPORT
#endif

#pragma once

#include <QtGlobal>

/// Marks an internal that only the tests reach from outside the framework's library.
#ifdef QUORVANE_BUILD_TESTS
#define OPENSDK_AUTOTEST_EXPORT Q_DECL_EXPORT
#else
#define OPENSDK_AUTOTEST_EXPORT
#endif

#pragma once

#include "quorvane_global.h"
#include "tuzlite/script/kjsvariant.h"

/// The factory of the script object "AppFrameWork", for KVeltoExtentionAPIMgr::registerExtension(). Returns E_FAIL
/// when there is no script core.
QUORVANE_AUTOTEST_EXPORT HRESULT registerAppFrameWorkJsObject(KJSVariant &result, void *owner);

#include "tuzlite/appframework/ikappruntimeenv.h"

AppFrameWork::IKAppRuntimeEnv::~IKAppRuntimeEnv() = default;

#include "tuzlite/appframework/ikappcontainer.h"

// Defined here so that every module shares one type record, which dynamic_cast relies on.
AppFrameWork::IKAppContainer::~IKAppContainer() = default;

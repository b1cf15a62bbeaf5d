#include "tuzlite/appframework/ikapptitlebar.h"

// Defined here so that every module shares one type record, which dynamic_cast relies on.
AppFrameWork::IKAppTitlebar::~IKAppTitlebar() = default;

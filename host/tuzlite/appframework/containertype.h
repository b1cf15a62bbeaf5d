#pragma once

namespace AppFrameWork {

/// The kinds of place in which an app can be shown; an app chooses one with its value "container".
enum ContainerType : int {
    InvalidContainer = -1,
    HalyonWebApp = 0,
    NativeWindow = 1,
    WebWindow = 2,
    JqzWebWindow = 3,
    DocTaskpanel = 4,
    MainwindTaskpanel = 5,
    OyxSelectRangeWindow = 6,
    NativeMixWebWindow = 7,
    HalyonNewWebPage = 8,
    WebModelLessWindow = 9,
};

} // namespace AppFrameWork

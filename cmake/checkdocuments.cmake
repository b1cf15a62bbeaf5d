# Holds that what a page's document leaves with the framework stays with KDocumentRegistrations, which ends it with the
# document, so that nothing of a document outlives it. Fails with one line for each place that goes around it:
#
# - A page's function is run by name for a listener that the owner keeps, or for the reply of a call, which the bridge
#   hands only to the document that made the call. So no file but the script root's calls callbackToJS() or
#   invokeJsCallback(), which would run a name that some code kept in whatever document the page shows by then.
# - A call is kept for later by the owner alone. So no other file of the framework, the consent library or the samples
#   holds a KxWebViewJSContext in a container or, in a header, as a member.
#
#   cmake [-DROOT=<tree>] -P cmake/checkdocuments.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT ROOT)
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ROOT)
endif()

set(callers src/jsapi/kveyjsapi.h src/jsapi/kveyjsapi.cpp src/jsapi/kveyjsapi_listeners.cpp src/jsapi/kveyjsapihandler.h
    src/jsapi/kveyjsapihandler.cpp src/jsapi/openapp/kappjsapi.h src/jsapi/openapp/kappjsapi.cpp)
set(keepers src/jsapi/kdocumentregistrations.h)
set(call_use "(callbackToJS|invokeJsCallback)[ \t]*\\(")
# A context as an argument of a template, by value, and a member that holds one.
set(kept_use "[<,][ \t]*(const[ \t]+)?KxWebViewJSContext[ \t]*[>,]")
set(member_use "(^|\n)[ \t]+(const[ \t]+)?KxWebViewJSContext[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(\\{[^}\n]*\\})?[ \t]*;")

set(problems)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/opensdk/*.h ${ROOT}/opensdk/*.cpp
    ${ROOT}/samples/*.h ${ROOT}/samples/*.cpp)
list(SORT files)
foreach(file IN LISTS files)
    file(READ ${ROOT}/${file} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    if(text MATCHES "${call_use}" AND NOT file IN_LIST callers)
        list(APPEND problems "${file}: runs a page's function by a name that it kept, not by a listener or a reply")
    endif()
    if(file IN_LIST keepers)
        continue()
    endif()
    if(text MATCHES "${kept_use}" OR (file MATCHES "\\.h$" AND text MATCHES "${member_use}"))
        list(APPEND problems "${file}: keeps a page's call beyond the call, which only KDocumentRegistrations may")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "What a page's document leaves outside KDocumentRegistrations:\n  ${text}")
endif()
message(STATUS "What a page's document leaves, it leaves with KDocumentRegistrations")

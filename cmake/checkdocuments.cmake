# Holds that what a page's document leaves with the framework stays with KDocumentRegistrations, which ends it with the
# document, so that nothing of a document outlives it. Fails with one line for each place that goes around it:
#
# - A page's function is run by name for a listener that the owner keeps, or for the reply of a call, which the bridge
#   hands only to the document that made the call. So no file but the script root's calls callbackToJS() or
#   invokeJsCallback(), nor runs a script of its own making in the page (invokeJs(), runJavaScript()): either would run
#   a name that some code kept in whatever document the page shows by then. The bus's receivers run the package's own
#   script after each load, which names nothing of a document.
# - A call is kept for later by the owner alone. So no other file of the framework, the consent library or the samples
#   holds a KxWebViewJSContext in a container, in a lambda's capture by value, or, in a header, as a member.
#
#   cmake [-DROOT=<tree>] -P cmake/checkdocuments.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

set(callers src/jsapi/kveyjsapi.h src/jsapi/kveyjsapi.cpp src/jsapi/kveyjsapi_listeners.cpp src/jsapi/kveyjsapihandler.h
    src/jsapi/kveyjsapihandler.cpp src/jsapi/openapp/kappjsapi.h src/jsapi/openapp/kappjsapi.cpp
    src/infrastructure/runtime/kappeventshandler.cpp)
set(keepers src/jsapi/kdocumentregistrations.h)
set(call_use "(callbackToJS|invokeJsCallback|invokeJs|runJavaScript)[ \t]*\\(")
# A context as an argument of a template, by value, and a member that holds one.
set(kept_use "[<,][ \t]*(const[ \t]+)?KxWebViewJSContext[ \t]*[>,]")
# The name of a context that the file is given, caught by value; a capture of everything by value catches it too.
set(context_parameter "KxWebViewJSContext[ \t]*&[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
set(member_use "(^|\n)[ \t]+(const[ \t]+)?KxWebViewJSContext[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(\\{[^}\n]*\\})?[ \t]*${semicolon}")

source_files(files FOLDERS src opensdk samples)
foreach(file IN LISTS files)
    code_of(${file} text)
    if(text MATCHES "${call_use}" AND NOT file IN_LIST callers)
        list(APPEND problems "${file}: runs a page's function by a name that it kept, not by a listener or a reply")
    endif()
    if(file IN_LIST keepers)
        continue()
    endif()
    set(captured FALSE)
    string(REGEX MATCHALL "${context_parameter}" parameters "${text}")
    foreach(parameter IN LISTS parameters)
        string(REGEX REPLACE "${context_parameter}" "\\1" name "${parameter}")
        if(text MATCHES "${open_bracket}[ \t]*=[ \t]*[${close_bracket},]|${open_bracket}([^${close_bracket}\n]*[ ,])?${name}[ \t]*[${close_bracket},=]")
            set(captured TRUE)
        endif()
    endforeach()
    if(captured OR text MATCHES "${kept_use}" OR (file MATCHES "\\.h$" AND text MATCHES "${member_use}"))
        list(APPEND problems "${file}: keeps a page's call beyond the call, which only KDocumentRegistrations may")
    endif()
endforeach()

report_problems("What a page's document leaves, it leaves with KDocumentRegistrations"
                "What a page's document leaves outside KDocumentRegistrations")

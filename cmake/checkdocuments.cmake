# Holds that what a page's document leaves with the framework stays with KDocumentRegistrations, which ends it with the
# document, so that nothing of a document outlives it. Fails with one line for each place that goes around it:
#
# - A page's function is run by name for a listener that the owner keeps, or for the reply of a call, which the bridge
#   hands only to the document that made the call. So no file but the script root's names callbackToJS() or
#   invokeJsCallback(), nor what runs a script of its own making in the page (invokeJs(), runJavaScript(), evaluate(),
#   the script core's scriptRequested()): either would run a name that some code kept in whatever document the page
#   shows by then. The bus's receivers run the package's own
#   script after each load, which names nothing of a document.
# - A call is kept for later by the owner alone. So no other file of the framework, the consent library or the samples
#   holds a KxWebViewJSContext, or its address, in a container, on the heap, in a variant, a bound or queued call, a
#   lambda's capture by value (of it or of a copy by another name), or as a member, of a header's class or a source
#   file's; nor names the class anew, by an alias or a class made on it.
#
#   cmake [-DROOT=<tree>] -P cmake/checkdocuments.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

set(callers src/jsapi/kveyjsapi.h src/jsapi/kveyjsapi.cpp src/jsapi/kveyjsapi_listeners.cpp src/jsapi/kveyjsapihandler.h
    src/jsapi/kveyjsapihandler.cpp src/jsapi/openapp/kappjsapi.h src/jsapi/openapp/kappjsapi.cpp
    src/infrastructure/runtime/kappeventshandler.cpp)
set(keepers src/jsapi/kdocumentregistrations.h)
# Each of them named at all: called, taken as a member's address, or named to invokeMethod(); and the page's
# evaluate(), and the signal on which the script core runs a script.
set(call_use "(^|[^A-Za-z0-9_])(callbackToJS|invokeJsCallback|invokeJs|runJavaScript|evaluate|scriptRequested)([^A-Za-z0-9_]|$)")
# A context as an argument of a template, by value or by address; made on the heap; passed to a queued call; or named
# anew, by an alias or a class made on it, which the rest would not know.
named_anew("KxWebViewJSContext" kept_use)
list(APPEND kept_use "[<,][ \t]*(const[ \t]+)?KxWebViewJSContext[ \t]*[*&]*[ \t]*[>,]|new[ \t]+KxWebViewJSContext"
    "Q_ARG[ \t]*\\([ \t]*(const[ \t]+)?KxWebViewJSContext"
    # A member of a class of a source file, where a function's own context is no member.
    "(class|struct)[^${semicolon}{]*\\{[^}]*[ \t\n](const[ \t]+)?KxWebViewJSContext([ \t]+|[ \t]*[*&]+[ \t]*)[A-Za-z_][A-Za-z0-9_]*[ \t]*${semicolon}")
# The name of a context that the file is given, caught by value, copied into a variant or a member, or bound to a call;
# a capture of everything by value catches it too, and so does each copy of it by another name.
set(context_parameter "KxWebViewJSContext[ \t]*&[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
set(copy_of "(auto|KxWebViewJSContext)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*[=({][ \t]*(std::move[ \t]*\\()?")
# A member that holds one, or its address.
set(member_use "(^|\n)[ \t]+(const[ \t]+)?KxWebViewJSContext([ \t]+|[ \t]*[*&]+[ \t]*)[A-Za-z_][A-Za-z0-9_]*[ \t]*"
    "(\\{[^}\n]*\\})?[ \t]*${semicolon}")
list(JOIN member_use "" member_use)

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
    set(names)
    string(REGEX MATCHALL "${context_parameter}" parameters "${text}")
    foreach(parameter IN LISTS parameters)
        string(REGEX REPLACE "${context_parameter}" "\\1" name "${parameter}")
        list(APPEND names ${name})
        string(REGEX MATCHALL "${copy_of}${name}[ \t]*[)},${semicolon}]" copies "${text}")
        foreach(copy IN LISTS copies)
            string(REGEX REPLACE "^${copy_of}.*" "\\2" copy "${copy}")
            list(APPEND names ${copy})
        endforeach()
    endforeach()
    if(parameters AND text MATCHES "${open_bracket}[ \t]*=[ \t]*[${close_bracket},]")
        set(captured TRUE)
    endif()
    foreach(name IN LISTS names)
        if(text MATCHES "${open_bracket}([^${close_bracket}\n]*[ ,])?${name}[ \t]*[${close_bracket},=]"
           OR text MATCHES "(fromValue|setValue)[ \t]*(<[^>]*>)?[ \t]*\\([ \t]*${name}[ \t]*\\)"
           OR text MATCHES "m_[A-Za-z0-9_]*[ \t]*=[ \t]*(std::move[ \t]*\\()?${name}[ \t]*[)${semicolon}]"
           OR text MATCHES "bind[ \t]*\\([^${semicolon}]*[ ,(]${name}[ \t]*[,)]")
            set(captured TRUE)
        endif()
    endforeach()
    matches_any("${text}" "${kept_use}" kept)
    if(captured OR kept OR (file MATCHES "\\.h$" AND text MATCHES "${member_use}"))
        list(APPEND problems "${file}: keeps a page's call beyond the call, which only KDocumentRegistrations may")
    endif()
endforeach()

report_problems("What a page's document leaves, it leaves with KDocumentRegistrations"
                "What a page's document leaves outside KDocumentRegistrations")

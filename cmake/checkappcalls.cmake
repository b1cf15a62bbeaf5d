# Fails on a call into an app's library that goes around AppExports. An app may run an event loop in any of its
# exports, as a dialog or a wait does, in which its window closes; only a call that AppExports makes is marked on the
# app's environment, which then keeps the window, itself and the app's Destroy back until the call has returned. So
# only AppExports names an export of an app or resolves what the app's libraries export, and a library is loaded or
# resolved only by the files below, each with its reason: none of them reaches an app's library.
#
#   cmake [-DROOT=<tree>] [-DFOLDERS=<folder>;…] -P cmake/checkappcalls.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# Each road: what takes it, and what it does.
set(roads load resolve export)
set(load_takes "(^|[^A-Za-z0-9_])(QLibrary|QPluginLoader|dlopen|dlmopen)([^A-Za-z0-9_]|$)")
set(load_does "loads a library")
# A QLibrary's own resolve(), or that of a class made on it, with a text or a name of a symbol; a path's or a theme's is none, and nor is the typed one
# of vorn::SiblingLibrary, which reaches only the suite's libraries.
set(resolve_takes "(^|[^A-Za-z0-9_])resolve[ \t]*\\([ \t]*(\"|[A-Za-z_:]*([Ss]ymbol|[Nn]ame|[Ee]xport)[ \t]*\\))"
    "(^|[^A-Za-z0-9_])(dlsym|dlvsym)[ \t]*\\(")
set(resolve_does "resolves what a library exports")
set(export_takes "\"(Initialize|CreateClientWidget|Destroy|InjeceJsProivder|apifactory_creater)\"")
set(export_does "names an export of an app's library")

# "<road>:<file>", each under the reason that holds for it.
set(allowed
    # The owner of the app's exports: it resolves them and makes every call.
    "load:src/infrastructure/package/appexports.h"
    "load:src/infrastructure/package/appexports.cpp"
    "resolve:src/infrastructure/package/appexports.cpp"
    "export:src/infrastructure/package/appexports.cpp"
    # The package loads its libraries, and hands each to AppExports.
    "load:src/infrastructure/package/kapppluginwrappr_code.cpp"
    # The suite's sibling libraries, through their one loader, and the suite's image library: none is an app's.
    "load:host/vorn/packages/siblinglibrary.h"
    "load:host/vorn/packages/siblinglibrary.cpp"
    "resolve:host/vorn/packages/siblinglibrary.h"
    "load:src/jsengine/tasks/kgleamproxy.h"
    "resolve:src/jsengine/tasks/kgleamproxy.cpp"
    # The program's own libraries: the web engine, loaded on first use, and the launcher's local server.
    "load:host/tuzlite/web/kwebengine.cpp"
    "resolve:host/tuzlite/web/kwebengine.cpp"
    "load:host/launcher/launcherhost.cpp"
    "resolve:host/launcher/launcherhost.cpp"
    # The module that holds an address of this process, which it asks of the loader without loading anything.
    "load:host/os/modulepath.cpp"
    "resolve:host/os/modulepath.cpp")

source_files(files)
set(used)
foreach(file IN LISTS files)
    code_of(${file} code)
    foreach(road IN LISTS roads)
        lines_matching("${code}" "${${road}_takes}" lines)
        if(NOT lines)
            continue()
        endif()
        if("${road}:${file}" IN_LIST allowed)
            list(APPEND used "${road}:${file}")
            continue()
        endif()
        foreach(line IN LISTS lines)
            line_parts("${line}" number line)
            list(APPEND problems "${file}:${number}: ${${road}_does} (${road}): ${line}")
        endforeach()
    endforeach()
endforeach()
unneeded_entries(allowed used " no longer takes the road: take it from the list")

list(LENGTH files count)
report_problems("${count} files reach an app's library only through AppExports"
                "Calls into an app's library around AppExports, which marks each on the app's environment; "
                "call the app through AppExports, or name the file with its reason in cmake/checkappcalls.cmake")

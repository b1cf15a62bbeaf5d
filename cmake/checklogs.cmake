# Holds that every line which the program writes to a log or to stderr passes vorn::logText(), which writes the
# controls of whatever text it quotes as escapes, so that no page, file name or address can forge a line or reach the
# terminal of whoever reads it. Fails with one line for each file that goes around it.
#
#   cmake [-DROOT=<tree>] -P cmake/checklogs.cmake
#
# Each writer below may be reached from the files that it names alone, and each of them calls logText() (a header
# may leave that to its source file). Qt's messages need no row: in the launcher they all pass its message handler.

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# Each writer: what it writes to, the regular expression of a use, and the files that may use it.
set(writers stderr log handler applog)
set(stderr_name "stderr")
set(stderr_use "[ \t(,]stderr[ \t]*[,)]|std::c(err|log)[^a-z_]|[^a-z_]d?printf\\((2|STDERR_FILENO),|[^a-z_]write\\((2|STDERR_FILENO),")
set(stderr_files host/launcher/console.cpp host/plugins/carrowhost/carrowhost.cpp)
set(log_name "the host's log or the telemetry")
set(log_use "appendToRotatingFile\\(")
set(log_files host/tuzlite/telemetry/kxloggerlite.cpp host/tuzlite/telemetry/kdcinfoc.cpp)
set(handler_name "the handler of Qt's messages")
set(handler_use "qInstallMessageHandler\\(")
set(handler_files host/launcher/console.cpp)
set(applog_name "an app's log")
set(applog_use "public[ \t]+(AppFrameWork::)?IKAppLogger")
set(applog_files src/infrastructure/sandbox/kveyapplog.h)
# Where a writer is made, not used.
set(makers host/tuzlite/telemetry/rotatingfile.h host/tuzlite/telemetry/rotatingfile.cpp)

source_files(files)
foreach(file IN LISTS files)
    if(file IN_LIST makers)
        continue()
    endif()
    code_of(${file} text)
    foreach(writer IN LISTS writers)
        if(NOT text MATCHES "${${writer}_use}")
            continue()
        endif()
        if(NOT file IN_LIST ${writer}_files)
            list(JOIN ${writer}_files ", " writing)
            list(APPEND problems "${file}: writes to ${${writer}_name}, which only ${writing} may")
            continue()
        endif()
        string(REGEX REPLACE "\\.h$" ".cpp" source "${file}")
        set(escaping "${text}")
        if(NOT source STREQUAL file AND EXISTS ${ROOT}/${source})
            code_of(${source} escaping)
            string(APPEND escaping "${text}")
        endif()
        if(NOT escaping MATCHES "logText\\(")
            list(APPEND problems "${file}: writes to ${${writer}_name} without vorn::logText()")
        endif()
    endforeach()
endforeach()

report_problems("Every log line passes vorn::logText()" "Log lines that go around vorn::logText()")

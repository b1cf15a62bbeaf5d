# Fails on a thread that the framework or the host starts outside the places that answer for how the process ends
# while it runs. Background work goes to tuzlite::KAsyncScheduler, which alone decides how long the end of the process
# waits for it; a thread of anyone else's would be waited for without bound, or would run on while the process takes
# away what it uses.
#
#   cmake [-DROOT=<tree>] -P cmake/checkthreads.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# What starts a thread, or hands work to one: each occurrence outside the files below is a fault. One expression a way.
set(starts
    "std::j?thread([^_a-z]|$)|std::async|launch::async|execution::par|QThreadPool|QtConcurrent|QThread::create"
    # A QThread made, held, derived from or named anew.
    "(new|public|protected|private|virtual|[:,=]|typedef)[ \t]*QThread([^A-Za-z0-9_:*&]|$)|QThread[ \t]+[A-Za-z_]"
    "[A-Za-z0-9_]<[ \t]*QThread[ \t]*>"
    # The owners' own classes, made or held elsewhere, which would start threads of their own there.
    "(new[ \t]+|[A-Za-z0-9_]<[ \t]*)(tuzlite::)?(KAsyncScheduler|PrereadThread)([^A-Za-z0-9_]|$)"
    "(^|[^A-Za-z0-9_:])(tuzlite::)?(KAsyncScheduler|PrereadThread)[ \t]+[A-Za-z_]"
    "moveToThread|pthread_create|thrd_create|omp[ \t]+parallel"
    # What is in std by another name: all of it, or the namespace itself.
    "using[ \t]+namespace[ \t]+(::)?std[ \t]*(${semicolon}|$)"
    "namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*(::)?std[ \t]*(${semicolon}|$)"
    # The end of an event loop that is not KCoreApplication::exec() leaves the process's exit status to chance, should
    # it abandon its work; so does the exec() of an application object by its own name.
    "Q(Core|Gui)?Application::exec[(]|(qApp|qGuiApp|instance[(][)])->exec[(]")
# Each of those classes, and the owners' own, made on or named anew, which the rest would not know.
named_anew("(tuzlite::)?(QThread|KAsyncScheduler|PrereadThread)" anew)
list(APPEND starts ${anew})
# The files that may, as patterns of their paths.
set(owners
    # The process's background work, and the event loop whose result the process ends with.
    "^host/tuzlite/script/kasyncscheduler[.]"
    "^host/tuzlite/apps/kcoreapplication[.]cpp$"
    # The pre-read thread, which stops at the next file once its object goes.
    "^src/infrastructure/process/prereadthread[.]"
    # The image library stands for one of the suite's, with a thread of its own; its scans count as the scheduler's
    # jobs.
    "^host/plugins/gleamkit/")
list(JOIN owners "|" owned)

source_files(files)
foreach(file IN LISTS files)
    if(file MATCHES "${owned}")
        continue()
    endif()
    code_of(${file} code)
    set(starting ${starts})
    string(REGEX MATCHALL "Q(Core|Gui)?Application[ \t]+[A-Za-z_][A-Za-z0-9_]*" applications "${code}")
    foreach(application IN LISTS applications)
        string(REGEX REPLACE ".*[ \t]" "" application "${application}")
        list(APPEND starting "(^|[^A-Za-z0-9_])${application}[.]exec[(]")
    endforeach()
    lines_matching("${code}" "${starting}" lines)
    foreach(line IN LISTS lines)
        line_parts("${line}" number line)
        list(APPEND problems "${file}: ${line}")
    endforeach()
endforeach()

list(LENGTH files count)
report_problems("${count} files start no thread beside the scheduler's"
                "Threads outside tuzlite::KAsyncScheduler; give it the work as a KAsyncTask, or count the thread of a "
                "library as its KAsyncJob; and run the event loop through KCoreApplication::exec()")

# Fails on a thread that the framework or the host starts outside the places that answer for how the process ends
# while it runs. Background work goes to tuzlite::KAsyncScheduler, which alone decides how long the end of the process
# waits for it; a thread of anyone else's would be waited for without bound, or would run on while the process takes
# away what it uses.
#
#   cmake [-DROOT=<tree>] -P cmake/checkthreads.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# What starts a thread, or hands work to one: each occurrence outside the files below is a fault.
set(starts "std::j?thread[^_a-z]|std::async|QThreadPool|QtConcurrent|QThread::create"
    "|(new|public) QThread([^a-zA-Z:]|$)|QThread[ \t]+[A-Za-z_]|(make_unique|make_shared|unique_ptr|shared_ptr)<QThread>"
    "|moveToThread|pthread_create"
    # The end of an event loop that is not KCoreApplication::exec() leaves the process's exit status to chance, should
    # it abandon its work.
    "|Q(Core|Gui)?Application::exec[(]|qApp->exec[(]")
list(JOIN starts "" pattern)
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
    lines_matching("${code}" "${pattern}" lines)
    foreach(line IN LISTS lines)
        line_parts("${line}" number line)
        list(APPEND problems "${file}: ${line}")
    endforeach()
endforeach()

list(LENGTH files count)
report_problems("${count} files start no thread beside the scheduler's"
                "Threads outside tuzlite::KAsyncScheduler; give it the work as a KAsyncTask, or count the thread of a "
                "library as its KAsyncJob; and run the event loop through KCoreApplication::exec()")

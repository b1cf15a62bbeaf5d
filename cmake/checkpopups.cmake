# Fails on a pop-up window that is made around the UI kit: outside the kit's own folder, Qt::Popup may only be given to
# the constructor of KFrameWidget, and every menu is a KFrameMenu (cmake/layers.txt keeps <QMenu> to the kit). Those
# two keep their pop-ups open while another window opens; a bare one would close then.
#
#   cmake [-DROOT=<tree>] -P cmake/checkpopups.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT ROOT)
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ROOT)
endif()

set(problems)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/opensdk/*.h ${ROOT}/opensdk/*.cpp
    ${ROOT}/host/*.h ${ROOT}/host/*.cpp)
list(SORT files)
foreach(file IN LISTS files)
    if(file MATCHES "^host/tuzlite/ui/")
        continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines ENCODING UTF-8 REGEX "Qt::Popup")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "KFrameWidget\\([^)]*Qt::Popup")
            string(STRIP "${line}" line)
            list(APPEND problems "${file}: ${line}")
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Pop-ups that another window's opening would close; make them a KFrameWidget:\n  ${text}")
endif()
message(STATUS "Every pop-up is made by the UI kit")

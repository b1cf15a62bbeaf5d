# Fails on a source file that no target builds: each .cpp and .qrc of the framework, the host and the tools must be
# named, as a path from that folder, in the nearest CMakeLists.txt above it, outside its comments, and that file must be
# read: named by the nearest one above it, up to the root's.
#
#   cmake [-DROOT=<tree>] -P cmake/checksources.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# list_of(<folder> <variable>): the folder that holds the nearest CMakeLists.txt at or above a folder.
function(list_of folder variable)
    while(NOT EXISTS ${ROOT}/${folder}/CMakeLists.txt)
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

# names(<folder> <name> <variable>): whether the CMakeLists.txt of a folder names a path, outside its comments.
function(names folder name variable)
    file(STRINGS ${ROOT}/${folder}/CMakeLists.txt lines)
    literal("${name}" name)
    set(${variable} OFF PARENT_SCOPE)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        if(line MATCHES "(^|[ \t(])${name}([ \t)]|$)")
            set(${variable} ON PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# unread(<folder> <variable>): the first folder on the way up from a folder to the root whose CMakeLists.txt the one
# above it does not add, or nothing. quorvane_add_subdirectories() without folders adds every folder below it.
function(unread folder variable)
    set(${variable} "" PARENT_SCOPE)
    while(folder)
        cmake_path(GET folder PARENT_PATH parent)
        list_of("${parent}" parent)
        file(RELATIVE_PATH child ${ROOT}/${parent} ${ROOT}/${folder})
        names("${parent}" "${child}" added)
        file(STRINGS ${ROOT}/${parent}/CMakeLists.txt everything REGEX "^[ \t]*quorvane_add_subdirectories\\([ \t]*\\)")
        if(NOT added AND NOT (everything AND NOT child MATCHES "/"))
            set(${variable} "${folder}" PARENT_SCOPE)
            return()
        endif()
        set(folder "${parent}")
    endwhile()
endfunction()

source_files(files FOLDERS src opensdk host tools tests/support TYPES cpp qrc)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    list_of("${folder}" folder)
    file(RELATIVE_PATH name ${ROOT}/${folder} ${ROOT}/${file})
    names("${folder}" "${name}" named)
    if(NOT named)
        list(APPEND problems "${file}: add ${name} to ${folder}/CMakeLists.txt")
        continue()
    endif()
    if(NOT DEFINED unread_${folder})
        unread("${folder}" unread_${folder})
    endif()
    if(unread_${folder})
        list(APPEND problems "${file}: nothing adds ${unread_${folder}}/CMakeLists.txt, which names it")
    endif()
endforeach()

list(LENGTH files count)
report_problems("${count} source files are built" "Source files that no target builds")

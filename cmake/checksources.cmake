# Fails on a source file that no target builds: each .cpp and .qrc of the framework, the host and the tools must be
# named, as a path from that folder, in the nearest CMakeLists.txt above it.
#
#   cmake [-DROOT=<tree>] -P cmake/checksources.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT ROOT)
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ROOT)
endif()

set(missing)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.cpp ${ROOT}/src/*.qrc ${ROOT}/opensdk/*.cpp ${ROOT}/opensdk/*.qrc
    ${ROOT}/host/*.cpp ${ROOT}/host/*.qrc ${ROOT}/tools/*.cpp ${ROOT}/tests/support/*.cpp)
list(SORT files)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    while(NOT EXISTS ${ROOT}/${folder}/CMakeLists.txt)
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    file(RELATIVE_PATH name ${ROOT}/${folder} ${ROOT}/${file})
    file(STRINGS ${ROOT}/${folder}/CMakeLists.txt named REGEX "(^|[ \t(])${name}([ \t)]|$)")
    if(NOT named)
        list(APPEND missing "${file}: add ${name} to ${folder}/CMakeLists.txt")
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "Source files that no target builds:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} source files are built")

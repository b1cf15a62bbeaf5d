# Fails on a source file that no target builds: each .cpp and .qrc of the framework, the host and the tools must be
# named, as a path from that folder, in the nearest CMakeLists.txt above it.
#
#   cmake [-DROOT=<tree>] -P cmake/checksources.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

source_files(files FOLDERS src opensdk host tools tests/support TYPES cpp qrc)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    while(NOT EXISTS ${ROOT}/${folder}/CMakeLists.txt)
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    file(RELATIVE_PATH name ${ROOT}/${folder} ${ROOT}/${file})
    file(STRINGS ${ROOT}/${folder}/CMakeLists.txt named REGEX "(^|[ \t(])${name}([ \t)]|$)")
    if(NOT named)
        list(APPEND problems "${file}: add ${name} to ${folder}/CMakeLists.txt")
    endif()
endforeach()

list(LENGTH files count)
report_problems("${count} source files are built" "Source files that no target builds")

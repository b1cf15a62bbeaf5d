# quorvane_add_package(<id> [LIBRARY <name>] [DESTINATION <folder>])
#
# Builds the current source folder into an app package, by default <id> in the current build folder. The sources in
# src/ become <name>.so, each mui/<language>/*.ts a translation, and the package's other files are copied: all but
# CMakeLists.txt, src/, hidden entries, logs (*.log), build folders and folders with a CMakeLists.txt of their own,
# which are built rather than copied. The target <id> builds the whole package, and the library's target is <name>,
# which may equal <id>. The property QUORVANE_PACKAGE_DIR of the target <id> is the package's folder, where a further
# library of the project goes. This file is installed, for apps that are built elsewhere.
function(quorvane_add_package id)
    cmake_parse_arguments(arg "" "LIBRARY;DESTINATION" "" ${ARGN})
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/${id})
    endif()
    if(CMAKE_CURRENT_BINARY_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        # The build's own files would be taken for the package's.
        message(FATAL_ERROR "quorvane_add_package(${id}) needs a build folder apart from the sources")
    endif()

    set(files)
    set(outputs)

    # Entry by entry, so that a build folder among the sources is never searched.
    file(GLOB entries CONFIGURE_DEPENDS *)
    list(FILTER entries EXCLUDE REGEX "/(src|CMakeLists\\.txt|\\.[^/]*)$")
    foreach(entry IN LISTS entries)
        cmake_path(IS_PREFIX entry ${CMAKE_BINARY_DIR} holds_this_build)
        cmake_path(IS_PREFIX entry ${arg_DESTINATION} holds_package)
        if(NOT IS_DIRECTORY ${entry})
            list(APPEND files ${entry})
        elseif(NOT holds_this_build AND NOT holds_package AND NOT EXISTS ${entry}/CMakeFiles
               AND NOT EXISTS ${entry}/CMakeLists.txt)
            file(GLOB_RECURSE below CONFIGURE_DEPENDS ${entry}/*)
            list(APPEND files ${below})
        endif()
    endforeach()

    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file OUTPUT_VARIABLE name)
        if(name MATCHES "(^|/)\\.|\\.log$")
            continue()
        endif()
        set(output ${arg_DESTINATION}/${name})
        if(name MATCHES "^mui/[^/]+/[^/]+\\.ts$")
            find_package(Qt5LinguistTools REQUIRED)
            cmake_path(REPLACE_EXTENSION output LAST_ONLY .qm)
            cmake_path(GET output PARENT_PATH folder)
            add_custom_command(OUTPUT ${output} DEPENDS ${file} COMMENT "Compiling ${id}/${name}"
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND Qt5::lrelease -silent ${file} -qm ${output})
        else()
            add_custom_command(OUTPUT ${output} DEPENDS ${file} COMMENT "Copying ${id}/${name}"
                COMMAND ${CMAKE_COMMAND} -E copy ${file} ${output})
        endif()
        list(APPEND outputs ${output})
    endforeach()

    # The library takes the name <id> when the two are equal, and the files then go to a target of their own.
    set(files_target ${id})
    if(arg_LIBRARY STREQUAL id)
        set(files_target ${id}_files)
    endif()
    add_custom_target(${files_target} ALL DEPENDS ${outputs})

    if(arg_LIBRARY)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.qrc)
        add_library(${arg_LIBRARY} MODULE ${sources})
        target_link_libraries(${arg_LIBRARY} PRIVATE Quorvane::quorvane)
        # The framework is loaded before any app, so a package only has to find its own libraries.
        set_target_properties(${arg_LIBRARY} PROPERTIES
            PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${arg_DESTINATION} AUTOMOC ON AUTORCC ON CXX_VISIBILITY_PRESET hidden
            BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH $ORIGIN)
        if(files_target STREQUAL id)
            add_dependencies(${id} ${arg_LIBRARY})
        else()
            add_dependencies(${id} ${files_target})
        endif()
    endif()
    set_property(TARGET ${id} PROPERTY QUORVANE_PACKAGE_DIR ${arg_DESTINATION})
endfunction()

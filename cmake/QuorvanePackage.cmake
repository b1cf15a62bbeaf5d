# quorvane_add_package(<id> [LIBRARY <name>] [DESTINATION <folder>])
#
# Builds the current source folder into an app package, by default <id> in the current build folder. The sources in
# src/ become <name>.so, each mui/<language>/*.ts a translation, and every other file is copied. This file is installed,
# for apps that are built elsewhere.
function(quorvane_add_package id)
    cmake_parse_arguments(arg "" "LIBRARY;DESTINATION" "" ${ARGN})
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/${id})
    endif()

    set(files)
    set(outputs)

    # Entry by entry, so that a build folder among the sources is never searched.
    file(GLOB entries CONFIGURE_DEPENDS *)
    list(FILTER entries EXCLUDE REGEX "/(src|CMakeLists\\.txt|\\.[^/]*)$")
    foreach(entry IN LISTS entries)
        cmake_path(IS_PREFIX entry ${CMAKE_BINARY_DIR} is_build_folder)
        if(NOT IS_DIRECTORY ${entry})
            list(APPEND files ${entry})
        elseif(NOT is_build_folder)
            file(GLOB_RECURSE below CONFIGURE_DEPENDS ${entry}/*)
            list(APPEND files ${below})
        endif()
    endforeach()

    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file OUTPUT_VARIABLE name)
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
    add_custom_target(${id} ALL DEPENDS ${outputs})

    if(arg_LIBRARY)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.qrc)
        add_library(${arg_LIBRARY} MODULE ${sources})
        target_link_libraries(${arg_LIBRARY} PRIVATE Quorvane::quorvane)
        # The framework is loaded before any app, so a package only has to find its own libraries.
        set_target_properties(${arg_LIBRARY} PROPERTIES
            PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${arg_DESTINATION} AUTOMOC ON AUTORCC ON CXX_VISIBILITY_PRESET hidden
            BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH $ORIGIN)
        add_dependencies(${id} ${arg_LIBRARY})
    endif()
endfunction()

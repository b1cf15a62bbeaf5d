# The build tree already has the installed layout, with run paths relative to each file, so it is copied as it is and
# runs from anywhere.

include(CMakePackageConfigHelpers)

install(PROGRAMS ${QUORVANE_BIN_DIR}/quorvane DESTINATION bin)
install(DIRECTORY ${QUORVANE_LIB_DIR} DESTINATION lib USE_SOURCE_PERMISSIONS)

# Installs a header, named as it is included, and those of ours that it includes.
function(_quorvane_install_header name)
    get_property(installed GLOBAL PROPERTY QUORVANE_PUBLIC_HEADERS)
    file(GLOB file ${PROJECT_SOURCE_DIR}/src/${name} ${PROJECT_SOURCE_DIR}/host/${name})
    if(NOT file OR name IN_LIST installed)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY QUORVANE_PUBLIC_HEADERS ${name})
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${file} DESTINATION include/quorvane/${folder})

    file(STRINGS ${file} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    foreach(include IN LISTS includes)
        _quorvane_install_header(${include})
    endforeach()
endfunction()

# A header is public when it exports something, or is one of the interfaces between an app and the framework.
foreach(root src host)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR}/${root} ${PROJECT_SOURCE_DIR}/${root}/*.h)
    foreach(header IN LISTS headers)
        file(STRINGS ${PROJECT_SOURCE_DIR}/${root}/${header} exports REGEX "(QUORVANE|TUZLITE|FETCHORA|VORN|OS)_EXPORT")
        if(exports OR header MATCHES "^tuzlite/(appframework|script|ui)/|/eventnames\\.h$")
            _quorvane_install_header(${header})
        endif()
    endforeach()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuorvaneConfig.cmake.in QuorvaneConfig.cmake
    INSTALL_DESTINATION lib/cmake/Quorvane)
write_basic_package_version_file(QuorvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/QuorvanePackage.cmake DESTINATION lib/cmake/Quorvane)

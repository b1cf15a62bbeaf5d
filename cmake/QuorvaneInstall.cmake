# The build tree already has the installed layout, with run paths relative to each file, so the libraries' folder is
# copied as it is and runs from anywhere. The libraries that an app links are installed as targets instead, and
# exported as Quorvane::<name> together with the public headers.

include(CMakePackageConfigHelpers)

get_property(_quorvane_host_libraries GLOBAL PROPERTY QUORVANE_HOST_LIBRARIES)
set_target_properties(quorvane PROPERTIES INSTALL_RPATH $ORIGIN/..)

install(PROGRAMS ${QUORVANE_BIN_DIR}/quorvane DESTINATION bin)
install(DIRECTORY ${QUORVANE_LIB_DIR} DESTINATION lib USE_SOURCE_PERMISSIONS
    PATTERN quorvane.so EXCLUDE PATTERN libquorvane-*.so EXCLUDE)
install(TARGETS quorvane EXPORT QuorvaneTargets
    LIBRARY DESTINATION lib/quorvane/quorvane_${PROJECT_VERSION} INCLUDES DESTINATION include/quorvane)
install(TARGETS ${_quorvane_host_libraries} EXPORT QuorvaneTargets LIBRARY DESTINATION lib/quorvane)
install(EXPORT QuorvaneTargets NAMESPACE Quorvane:: DESTINATION lib/cmake/Quorvane)

# Each public header goes where its include names it, and needs every header of ours that it includes to be public too.
get_property(_quorvane_headers GLOBAL PROPERTY QUORVANE_PUBLIC_HEADERS)
foreach(_header IN LISTS _quorvane_headers)
    foreach(_root src host)
        file(RELATIVE_PATH _name ${PROJECT_SOURCE_DIR}/${_root} ${_header})
        if(NOT _name MATCHES "^\\.\\./")
            break()
        endif()
    endforeach()
    cmake_path(GET _name PARENT_PATH _folder)
    install(FILES ${_header} DESTINATION include/quorvane/${_folder})

    cmake_path(GET _header PARENT_PATH _beside)
    file(STRINGS ${_header} _includes REGEX "^#include \"")
    list(TRANSFORM _includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    foreach(_include IN LISTS _includes)
        foreach(_base ${_beside} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/host)
            if(EXISTS ${_base}/${_include})
                cmake_path(ABSOLUTE_PATH _include BASE_DIRECTORY ${_base} NORMALIZE OUTPUT_VARIABLE _included)
                if(NOT _included IN_LIST _quorvane_headers)
                    message(FATAL_ERROR "${_name} is a public header, and includes ${_include}, which is not: add it "
                        "to quorvane_add_public_headers() in the CMakeLists.txt of its folder")
                endif()
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuorvaneConfig.cmake.in QuorvaneConfig.cmake
    INSTALL_DESTINATION lib/cmake/Quorvane)
write_basic_package_version_file(QuorvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/QuorvanePackage.cmake DESTINATION lib/cmake/Quorvane)

# The kinds of target that the project is made of. The build tree has the layout of an installed one:
#
#   bin/quorvane                              the launcher
#   lib/quorvane/                             the host's libraries
#   lib/quorvane/quorvane_<version>/          the framework, its resources and its container providers
#   lib/quorvane/plugins/<name>/<name>.so     the other sibling plug-ins

set(QUORVANE_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(QUORVANE_LIB_DIR ${PROJECT_BINARY_DIR}/lib/quorvane)
set(QUORVANE_MODULE_DIR ${QUORVANE_LIB_DIR}/quorvane_${PROJECT_VERSION})
set(QUORVANE_PLUGIN_DIR ${QUORVANE_LIB_DIR}/plugins)
set(QUORVANE_SAMPLE_DIR ${PROJECT_BINARY_DIR}/samples)

# Adds the named folders, or without names every folder below the current one.
function(quorvane_add_subdirectories)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders *)
    endif()
    list(TRANSFORM folders APPEND /CMakeLists.txt)
    file(GLOB lists CONFIGURE_DEPENDS ${folders})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# quorvane_use_pch(<target> core|widgets): also links that Qt module.
function(quorvane_use_pch target kind)
    target_link_libraries(${target} PRIVATE $<IF:$<STREQUAL:${kind},core>,Qt5::Core,Qt5::Widgets>)
    target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

# Embeds the version that os::fileVersion() reads.
function(quorvane_embed_version target version)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"os/fileversion.h\"\n\nOS_EMBED_FILE_VERSION(\"${version}\");\n")
    target_sources(${target} PRIVATE ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/host)
endfunction()

# quorvane_add_host_library(<name> core|widgets <sources>…): a layer of the host.
function(quorvane_add_host_library name kind)
    add_library(${name} SHARED ${ARGN})
    quorvane_use_pch(${name} ${kind})
    quorvane_embed_version(${name} ${PROJECT_VERSION})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/host>)
    # Built with the installed path: otherwise CMake reserves room for it with empty entries, which the loader reads as
    # the current folder, and searches there for every library that this one needs.
    set_target_properties(${name} PROPERTIES OUTPUT_NAME quorvane-${name} LIBRARY_OUTPUT_DIRECTORY ${QUORVANE_LIB_DIR}
        BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH $ORIGIN)
    set_property(GLOBAL APPEND PROPERTY QUORVANE_HOST_LIBRARIES ${name})
    add_dependencies(product ${name})
endfunction()

# quorvane_add_module(<name> <folder> [sources…]): a library that is loaded at run time, as <folder>/<name>.so.
function(quorvane_add_module name folder)
    add_library(${name} MODULE ${ARGN})
    quorvane_use_pch(${name} widgets)
    quorvane_embed_version(${name} ${PROJECT_VERSION})
    target_link_libraries(${name} PRIVATE tuzlite)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder} BUILD_RPATH $ORIGIN)
endfunction()

# quorvane_add_plugin(<name> [BESIDE_FRAMEWORK] <sources>…): a sibling plug-in.
function(quorvane_add_plugin name)
    cmake_parse_arguments(arg "BESIDE_FRAMEWORK" "" "" ${ARGN})
    if(arg_BESIDE_FRAMEWORK)
        quorvane_add_module(${name} ${QUORVANE_MODULE_DIR} ${arg_UNPARSED_ARGUMENTS})
    else()
        quorvane_add_module(${name} ${QUORVANE_PLUGIN_DIR}/${name} ${arg_UNPARSED_ARGUMENTS})
    endif()
    add_dependencies(product ${name})
endfunction()

# quorvane_add_sample(<id> [LIBRARY <name>]): a package that is part of the product, in build/samples/<id>, and
# installed as share/quorvane/samples/<id>.
function(quorvane_add_sample id)
    quorvane_add_package(${id} DESTINATION ${QUORVANE_SAMPLE_DIR}/${id} ${ARGN})
    add_dependencies(product ${id})
    install(DIRECTORY ${QUORVANE_SAMPLE_DIR}/${id} DESTINATION share/quorvane/samples USE_SOURCE_PERMISSIONS)
endfunction()

# quorvane_add_public_headers(<header>…): headers of the current folder that an app includes. They are installed under
# include/quorvane by the name that they are included with.
function(quorvane_add_public_headers)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(GLOBAL APPEND PROPERTY QUORVANE_PUBLIC_HEADERS ${ARGN})
endfunction()

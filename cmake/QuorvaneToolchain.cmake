# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(-Wall -Wextra -fPIC $<$<BOOL:${QUORVANE_WERROR}>:-Werror>)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x050F00 $<$<BOOL:${QUORVANE_BUILD_TESTS}>:QUORVANE_BUILD_TESTS>)
add_link_options(LINKER:--as-needed)
# Our libraries reach their own functions and data (vtables, type information, meta-objects) directly, not through a
# look-up at load time: nothing of ours is meant to be interposed, and everything that links them is built with -fPIC,
# so no copy relocation takes their data away.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,-Bsymbolic")

if(QUORVANE_FUZZ)
    # Clang puts its run time into the programs, so the libraries cannot be checked for undefined symbols.
    add_compile_options(-fsanitize=fuzzer-no-link)
else()
    add_link_options(LINKER:--no-undefined)
endif()

if(QUORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(QUORVANE_MOLD mold)
if(QUORVANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(QUORVANE_CCACHE ccache)
if(QUORVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The settings let ccache work with precompiled headers, and share its results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${QUORVANE_CCACHE})
endif()

# Two sets of precompiled headers serve all targets: pch_core for those without a GUI, pch_widgets for the rest.
function(_quorvane_add_pch name module)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${module})
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(_core_headers functional memory optional QCoreApplication QDateTime QDebug QDir QFile QFileInfo QHash QJsonArray
    QJsonDocument QJsonObject QMap QObject QPointer QRegularExpression QSettings QTimer QUrl QVariant)
_quorvane_add_pch(pch_core Qt5::Core ${_core_headers})
_quorvane_add_pch(pch_widgets Qt5::Widgets ${_core_headers}
    QApplication QBoxLayout QDialog QIcon QLabel QMouseEvent QPainter QPainterPath QPushButton QStyleOption QWidget)

# Fails on a pop-up window that is made around the UI kit: outside the kit's own folder, Qt::Popup may only be given to
# the constructor of KFrameWidget, and every menu is a KFrameMenu (cmake/layers.txt keeps <QMenu> to the kit), so no
# widget or policy that has Qt make a pop-up of its own is used either. Those two keep their pop-ups open while another
# window opens; a bare one would close then.
#
#   cmake [-DROOT=<tree>] -P cmake/checkpopups.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# What makes a pop-up: the window type by any of its names (Qt::Popup, Qt::WindowType::Popup, a bare Popup after
# "using namespace Qt"), and the widgets and policies with which Qt makes one of its own.
set(makes_popup "(^|[^A-Za-z0-9_])Popup([^A-Za-z0-9_]|$)|Qt::ActionsContextMenu|createStandardContextMenu"
    "(^|[^A-Za-z0-9_])(QComboBox|QFontComboBox|QCompleter)([^A-Za-z0-9_]|$)|setCalendarPopup")

source_files(files)
foreach(file IN LISTS files)
    if(file MATCHES "^host/tuzlite/ui/")
        continue()
    endif()
    code_of(${file} code)
    lines_matching("${code}" "${makes_popup}" lines)
    foreach(line IN LISTS lines)
        line_parts("${line}" number line)
        if(NOT line MATCHES "KFrameWidget\\([^)]*Qt::Popup")
            list(APPEND problems "${file}: ${line}")
        endif()
    endforeach()
endforeach()

report_problems("Every pop-up is made by the UI kit"
                "Pop-ups that another window's opening would close; make them a KFrameWidget")

# Holds the tests to the senders of tests/support: a key or a click goes through Keyboard or Mouse, which send it only
# once its target has the input, and a test waits for what it needs, never for a time. Fails with one line for each
# line of a test that goes around them.
#
#   cmake [-DROOT=<tree>] -P cmake/checkinput.cmake
#
# A word is told apart from a longer one by the characters around it, since CMake's expressions have no \b.

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

set(before "(^|[^A-Za-z0-9_])")
set(after "([^A-Za-z0-9_]|$)")

# Each road: its name, what a line on it holds (every expression of the row, in any order), what the file holds where
# it is a road at all, and the way to take.
set(roads synthetic xdotool xtest keyevent buttonevent clickevent time)
set(synthetic_name "input sent straight to a widget")
# QTest's senders by any name: qualified, after "using namespace QTest", or through an alias of the namespace.
set(synthetic_holds "QTest::(key|mouse|touch)[A-Za-z]*[ \t]*\\(|QTest::(sendKeyEvent|simulateEvent)"
    "|${before}(keyClick|keyClicks|keyPress|keyRelease|keyEvent|keySequence|mouseClick|mousePress|mouseRelease"
    "|mouseDClick|mouseMove|touchEvent|sendKeyEvent|simulateEvent)[ \t]*\\("
    "|using[ \t]+namespace[ \t]+QTest|namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*QTest")
list(JOIN synthetic_holds "" synthetic_holds)
set(xdotool_name "real input sent without a target")
# Its command, as separate arguments, which may be put together on another line than the tool's, or as one text.
set(verbs "key|keydown|keyup|type|click|mousedown|mouseup|mousemove|mousemove_relative")
set(xdotool_in "\"xdotool")
set(xdotool_holds "(\\{|<<)[ \t]*\"(${verbs})\"|\"xdotool[ \t]+(${verbs})[ \t\"]")
set(xtest_name "real input sent without a target")
set(xtest_holds "XTest|xcb_test_fake_input|XSendEvent|xcb_send_event|QWindowSystemInterface")
set(keyevent_name "a key event made by hand")
set(keyevent_holds "${before}QKeyEvent${after}")
set(buttonevent_name "a mouse button event made by hand")
set(buttonevent_holds "${before}QMouseEvent${after}" "QEvent::MouseButton(Press|Release|DblClick)")
set(clickevent_name "a touch or a context menu's click made by hand")
# One that is made, not one that a handler is given.
set(clickevent_holds "${before}(QTouchEvent|QContextMenuEvent)([ \t]+[A-Za-z_][A-Za-z0-9_]*)?[ \t]*[({]|<[ \t]*(QTouchEvent|QContextMenuEvent)[ \t]*>[ \t]*\\(")
set(time_name "a wait for a time")
set(time_holds "${before}q(Wait|Sleep)[ \t]*\\(|${before}(u|m|nano)?sleep(_for|_until)?${after}"
    "|singleShot\\([ \t]*([1-9]|[A-Za-z_])")
list(JOIN time_holds "" time_holds)
set(input_advice "send it with Keyboard::press() or Mouse::click(), which wait until the target has the input")
set(time_advice "wait for the condition itself, with waitUntil() or QTRY_VERIFY_WITH_TIMEOUT(…, Patience)")

# The lines that may take a road all the same: the file, the road, and why.
set(exceptions
    "tests/web/tst_webpage.cpp|time|the nested loop stands for a dialog that a call keeps open; nothing waits on it"
    "tests/jsengine/abandoningprocess.cpp|time|its endless task stands for work that outlives the process"
    "tests/jsengine/faultygleamkit.cpp|time|a stand-in library whose held scan lasts as long as any test waits"
    "tests/jsengine/heldpicture.cpp|time|a stand-in image reader that polls, off the main thread, for its release"
    "tests/jsengine/tst_scriptview.cpp|xdotool|a drag that moves on a step at a time, once the pointer is on its target,
until the page or the window manager has taken it")

source_files(files FOLDERS tests)
list(FILTER files EXCLUDE REGEX "^tests/support/")
foreach(file IN LISTS files)
    code_of(${file} code)
    foreach(road IN LISTS roads)
        if(DEFINED ${road}_in AND NOT code MATCHES "${${road}_in}")
            continue()
        endif()
        set(excused OFF)
        foreach(exception IN LISTS exceptions)
            if(exception MATCHES "^${file}\\|${road}\\|")
                set(excused ON)
            endif()
        endforeach()
        if(excused)
            continue()
        endif()
        set(holds ${${road}_holds})
        list(POP_FRONT holds first)
        lines_matching("${code}" "${first}" lines)
        foreach(line IN LISTS lines)
            line_parts("${line}" number line)
            set(taken ON)
            foreach(expression IN LISTS holds)
                if(NOT line MATCHES "${expression}")
                    set(taken OFF)
                endif()
            endforeach()
            if(NOT taken)
                continue()
            endif()
            if(road STREQUAL "time")
                set(advice ${time_advice})
            else()
                set(advice ${input_advice})
            endif()
            list(APPEND problems "${file}:${number}: ${${road}_name}: ${advice}")
        endforeach()
    endforeach()
endforeach()

list(LENGTH files count)
report_problems("${count} test files send input only through tests/support and wait for no time"
                "Tests go around the senders and the waits of tests/support")

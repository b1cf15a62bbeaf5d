# Fails on state that lives as long as the process without being named below. A process outlives its apps: the host
# window's runs one app after another, and a test's or a spare's too. State kept in a static or thread_local variable,
# or in a variable of a namespace (one of a source file, an inline one of a header or Qt's global static), is no app's
# and ends with none of them, so each such variable is named here with the reason why it holds nothing that one app or
# one page made, or how what it holds of one ends with its owner. A constant that owns what it points to is such state
# too. What an app or a document makes belongs to its KAppRuntimeEnv or its document, whose end takes it along;
# background work belongs to the owner that it is given (tuzlite::KAsyncScheduler).
#
#   cmake [-DROOT=<tree>] [-DFOLDERS=<folder>;…] -P cmake/checkstatics.cmake

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/sourcecheck.cmake)

# "<file>:<variable>", each under the reason that holds for it.
set(allowed
    # The objects of which a process has one, and the registries of what every app shares. KFrameworkEnv holds a
    # running app, and each browser of it, only while the app lives; the script core a browser while its view does.
    "src/infrastructure/runtime/kframeworkenv.cpp:env"
    "src/infrastructure/runtime/runtimecollaborators.cpp:collaborators"
    "src/infrastructure/process/hostchannel.cpp:interface"
    "src/infrastructure/skin/cleansurface.cpp:cleanIconProvider"
    "src/account/layer/kaccountdatautilityprivatetransfer.cpp:relay"
    "host/fetchora/kdownloadmgr.cpp:instance"
    "host/tuzlite/telemetry/kdcinfoc.cpp:service"
    "host/tuzlite/skin/ktheme.cpp:theme"
    "host/tuzlite/skin/kresourceloader.cpp:loader"
    "host/tuzlite/script/kveltoextentionapimgr.cpp:manager"
    "host/tuzlite/script/core/kjscore.cpp:core"
    "host/tuzlite/appframework/containerfactory.cpp:latestFirst"
    "host/launcher/launcherhost.cpp:host"
    "host/plugins/gleamkit/gleamkit.cpp:state"
    # Objects of the process that go with their parent, held weakly.
    "src/account/layer/kaccountwraper.cpp:wrapper"
    "src/jsengine/tasks/kgleamproxy.cpp:proxy"
    "host/tuzlite/account/dialogs/ksignindialog.cpp:dialog"
    "host/tuzlite/account/local/klocalaccountstore.cpp:store"
    "host/tuzlite/apps/kfpccomb.cpp:component"
    "host/plugins/grantwell/koperationpanelmgr.cpp:manager"
    # An independent process shows one app, in one window and web client, which a spare makes ahead; each is held
    # weakly and ends with its app.
    "src/window/frame/kappmainwindow.cpp:processWindow"
    "src/window/web/webclientfactory.cpp:client"
    # The process's own start and threads.
    "src/infrastructure/launch/launchtimetracker.cpp:tracker"
    "src/infrastructure/launch/appentryobject.cpp:first"
    "src/infrastructure/process/prereadthread.cpp:thread"
    "host/launcher/launcherhost.cpp:failure"
    "host/launcher/console.cpp:defaultHandler"
    "host/os/terminationsignal.cpp:wakeDescriptor"
    # Counts of what lives, which each object takes back as it goes.
    "src/infrastructure/runtime/releaseenv.cpp:liveMarkers"
    "src/window/frame/kappmainwindow.h:s_intance_count"
    # Numbers given out once through the process, so that a stale one never names a newer page, document or scan.
    "src/jsengine/objects/kjobjappframeimage.cpp:scanCount"
    "host/tuzlite/web/kwebpage.cpp:lastId"
    "host/tuzlite/script/core/kjsdocument.cpp:last"
    # The classes of the script objects, which are code and the same for every page.
    "src/jsengine/base/kjcextendjsobj.h:classId"
    "src/jsengine/base/kjcextendjsobj.h:table"
    "src/jsengine/wrappers/kjswrappermap.h:s_classId"
    "src/jsengine/wrappers/kjsobjectextend.cpp:ids"
    # The slots that a page may call, by class: a package's library stays loaded, so that its meta-object names one
    # class for as long as the process lives.
    "host/tuzlite/web/bridge/kxwebviewjsapihandler.cpp:classes"
    # AppFrameWork.Application, one object for every page: the listeners that a page gives it are the script core's,
    # which ends them with the document.
    "src/jsengine/objects/kjobjappframework.cpp:shared"
    "opensdk/network/networkprocregistry.cpp:registry"
    # The libraries of the process, loaded once.
    "host/tuzlite/web/kwebengine.cpp:error"
    "host/tuzlite/web/kwebengine.cpp:factory"
    # The deployment's and the user's files, which are the same for every app, and the guards of their reading: a
    # problem of one is told once a process.
    "host/vorn/config/deployment.cpp:object"
    "host/vorn/config/deployment.cpp:mutex"
    "host/vorn/config/settings.cpp:mutex"
    "host/vorn/config/settings.cpp:reported"
    "host/vorn/config/settings.cpp:failures"
    "host/vorn/process/secrets.cpp:store"
    "host/os/regularfile.cpp:mutex"
    "host/os/regularfile.cpp:reported"
    "src/infrastructure/util/kveyutil_images.cpp:reported"
    "host/tuzlite/telemetry/rotatingfile.cpp:mutex"
    "host/tuzlite/telemetry/rotatingfile.cpp:files"
    # The text of an icon file, read again once the file's time or size changes; and the buffer and the writer of
    # each reply to a page, which keep nothing from one reply to the next.
    "host/tuzlite/skin/kiconengine.cpp:sources"
    "host/tuzlite/web/bridge/kxwebviewjscontext.cpp:text"
    "host/tuzlite/web/bridge/kxwebviewjscontext.cpp:writer"
    # One pause between the retries of every user panel of the process, which all ask the same service.
    "src/account/panel/kuserinfopanel.cpp:pause"
    # A package folder that answers for its id, which only a process that runs that app alone, and ends with it,
    # names (vorn::packagepool::pin).
    "host/vorn/packages/packagepool.cpp:folders"
    # Kept by app id, and replaced at the app's next launch: the folders that the pages of an app id may read, and the
    # web profile of an app, with the lock on its storage, which no one may take from a page that still uses it.
    "host/tuzlite/web/kwebpackage.cpp:packages"
    "host/webengine/appprofile.cpp:byAppId")

# A static variable: a name after "static" and its type, before its value, the end of its declaration, or the
# argument of its constructor, a number, a text or a name alone. A function and a value made by a call of one are
# none. A constant is none either, unless it owns what it points to: a pointer that may not change still leads to
# what may.
set(static_pattern
    "^[ \t]*static[ \t]+([^=${semicolon}{(]*[^A-Za-z0-9_=${semicolon}{(])([A-Za-z_][A-Za-z0-9_]*)[ \t]*([=${semicolon}{${open_bracket}]|[(]([-0-9\"']|[ \t]*[A-Za-z_][A-Za-z0-9_:]*[ \t]*[),]))")
# A variable of a function that is thread_local without "static" lives as long as its thread all the same; no
# function is thread_local, so a parenthesis after the name begins a value.
set(thread_local_pattern
    "^[ \t]*thread_local[ \t]+([^=${semicolon}{(]*[^A-Za-z0-9_=${semicolon}{(])([A-Za-z_][A-Za-z0-9_]*)[ \t]*[=${semicolon}{${open_bracket}(]")
# The same by the other roads: an inline variable of a header, and Qt's global static.
set(inline_pattern
    "^[ \t]*inline[ \t]+([^=${semicolon}{(]*[^A-Za-z0-9_=${semicolon}{(])([A-Za-z_][A-Za-z0-9_]*)[ \t]*[=${semicolon}{${open_bracket}]")
set(global_static_pattern "Q_GLOBAL_STATIC(_WITH_ARGS)?[ \t]*[(]([^()]*,)?[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*[,)]")
# A variable of a namespace, in a source file: a type and a name at the start of a line, with a value or none.
set(global_pattern
    "^([A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&])([A-Za-z_][A-Za-z0-9_]*)[ \t]*(=[^=].*|{.*})?${semicolon}[ \t]*(\r|$)")
set(not_state "^(static[ \t]+)?(using|return|friend|typedef|extern|class|struct|enum)[ \t]|static_assert")
set(constant "^((static|inline|thread_local)[ \t]+)*(constexpr|const)[ \t]")
set(owning "(unique_ptr|shared_ptr|QScopedPointer|QSharedPointer|ComPtr|make_unique|make_shared)[ \t]*[<(]|(^|[^A-Za-z0-9_])new[ \t]+[A-Za-z_]")

set(used)
source_files(files)
foreach(file IN LISTS files)
    code_of(${file} code)
    set(patterns "${static_pattern}" "${inline_pattern}" "${thread_local_pattern}" "${global_static_pattern}")
    if(file MATCHES "[.]cpp$")
        list(APPEND patterns "${global_pattern}")
    endif()
    lines_matching("${code}" "${patterns}" lines)
    foreach(line IN LISTS lines)
        line_parts("${line}" number text)
        if(text MATCHES "${not_state}" OR (text MATCHES "${constant}" AND NOT text MATCHES "${owning}"))
            continue()
        endif()
        # One match at a time: a failed one clears the groups of the last.
        set(name)
        if(text MATCHES "${global_static_pattern}")
            set(name "${CMAKE_MATCH_3}")
        elseif(text MATCHES "${static_pattern}")
            set(name "${CMAKE_MATCH_2}")
        elseif(text MATCHES "${inline_pattern}")
            set(name "${CMAKE_MATCH_2}")
        elseif(text MATCHES "${thread_local_pattern}")
            set(name "${CMAKE_MATCH_2}")
        elseif(text MATCHES "${global_pattern}")
            set(name "${CMAKE_MATCH_2}")
        endif()
        if("${file}:${name}" IN_LIST allowed)
            list(APPEND used "${file}:${name}")
        else()
            list(APPEND problems "${file}: ${text}")
        endif()
    endforeach()
endforeach()
unneeded_entries(allowed used ": named in cmake/checkstatics.cmake, and no variable needs it any more")

list(LENGTH files count)
list(LENGTH allowed named)
report_problems("${count} files keep no state of the process but the ${named} named"
                "State that outlives the apps of the process: give it to the app's KAppRuntimeEnv or the page's "
                "document, which end it with them, or name it in cmake/checkstatics.cmake with the reason why it holds "
                "nothing of one")

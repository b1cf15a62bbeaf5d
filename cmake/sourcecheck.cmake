# What the source checks share: where the tree is, its files and their code, and the report that ends a check. A check
# includes this file, gathers one line for each problem that it finds in the list "problems", and ends with
# report_problems(), which fails when there is any.
#
# Every check takes -DROOT=<tree>, by default the tree that holds this file; those that hold the framework and the host
# take -DFOLDERS=<folder>;…, by default src, opensdk and host, and those with a table -DTABLE=<file>.

cmake_minimum_required(VERSION 3.22)

include(${CMAKE_CURRENT_LIST_DIR}/tablerows.cmake)

if(NOT ROOT)
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ROOT)
endif()
if(NOT FOLDERS)
    set(FOLDERS src opensdk host)
endif()
set(problems)

# table_rows(<name> <variable>): the rows of the check's table, read as read_table_rows() reads them: the file that
# -DTABLE=<file> names, or cmake/<name>, which TABLE names from then on.
macro(table_rows name variable)
    if(NOT TABLE)
        set(TABLE ${ROOT}/cmake/${name})
    endif()
    read_table_rows(${TABLE} ${variable})
endmacro()

# source_files(<variable> [FOLDERS <folder>…] [TYPES <extension>…]): the files of the folders (by default FOLDERS)
# that end in one of the extensions (by default h and cpp), as paths from the root of the tree, sorted.
function(source_files variable)
    cmake_parse_arguments(arg "" "" "FOLDERS;TYPES" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${FOLDERS})
    endif()
    if(NOT arg_TYPES)
        set(arg_TYPES h cpp)
    endif()
    set(patterns)
    foreach(folder IN LISTS arg_FOLDERS)
        foreach(type IN LISTS arg_TYPES)
            list(APPEND patterns ${ROOT}/${folder}/*.${type})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${patterns})
    list(SORT files)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# code_of(<file> <variable>): the code of a file of the tree, protected, with its comments taken out: a line that
# starts a comment or goes on with one becomes empty, and a line's "//" comment goes, unless it lies in a text. So
# what a comment says counts for nothing, and each line keeps its number.
function(code_of file variable)
    file(READ ${ROOT}/${file} text)
    protect("${text}" text)
    string(REGEX REPLACE "(^|\n)[ \t]*(//|/?\\*)[^\n]*" "\\1" text "${text}")
    # What comes before the comment: other characters, a "/" that begins none, a text or a character, each with its
    # escapes.
    set(code "[^\"'/\n${backslash}]|/[^/\"'\n]|\"([^\"\n${backslash}]|${backslash}[^\n])*\"|'([^'\n${backslash}]|${backslash}[^\n])*'")
    string(REGEX REPLACE "(^|\n)((${code})*)//[^\n]*" "\\1\\2" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# literal(<text> <variable>): an expression that matches the text as it stands.
function(literal text variable)
    string(REGEX REPLACE "([][.*+?()^$|\\\\])" "\\\\\\1" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# named_anew(<name> <variable>): the expressions of the roads by which code names a class anew, where a check that looks
# for the class by its name would not see it: a class made on it, with whatever access, and another name for it, by
# "using" or "typedef". <name> is an expression of the class's names, one group where it has alternatives, qualified as
# the code may qualify them; a leading "::" is allowed for.
function(named_anew name variable)
    set(${variable}
        "(class|struct)[^${semicolon}{(]*[:,][ \t]*((public|protected|private|virtual)[ \t]+)*(::)?${name}([^A-Za-z0-9_]|$)"
        "using[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*(const[ \t]+)?(::)?${name}[ \t]*${semicolon}"
        "typedef[ \t]+(const[ \t]+)?(::)?${name}[ \t]+[A-Za-z_]"
        PARENT_SCOPE)
endfunction()

# lines_matching(<code> <expressions> <variable>): the lines of protected code that match any of a list of
# expressions, as "<number>:<line>". A list, since CMake's expressions hold no more than nine groups each. In an
# expression, "^" and "$" stand for the start and the end of a line where they begin it or stand first or last among a
# group's alternatives, as in "^…", "(^|…)" and "(…|$)".
function(lines_matching code expressions variable)
    set(found)
    # The code as a whole first, where a line's start or end is a line break, so that most files are done at once.
    set(candidates)
    foreach(expression IN LISTS expressions)
        string(REPLACE "(^|" "(^|\n|" anywhere "${expression}")
        string(REPLACE "|$)" "|\n|$)" anywhere "${anywhere}")
        string(REGEX REPLACE "^\\^" "(^|\n)" anywhere "${anywhere}")
        if(code MATCHES "${anywhere}")
            list(APPEND candidates "${expression}")
        endif()
    endforeach()
    if(candidates)
        string(REPLACE "\n" ";" lines "${code}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            foreach(expression IN LISTS candidates)
                if(line MATCHES "${expression}")
                    list(APPEND found "${number}:${line}")
                    break()
                endif()
            endforeach()
        endforeach()
    endif()
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()

# matches_any(<text> <expressions> <variable>): whether a text matches any of a list of expressions.
function(matches_any text expressions variable)
    set(${variable} OFF PARENT_SCOPE)
    foreach(expression IN LISTS expressions)
        if(text MATCHES "${expression}")
            set(${variable} ON PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# line_parts(<entry> <number> <text>): the number of a line that lines_matching() found, and its text without the
# blanks around it.
function(line_parts entry number text)
    string(REGEX MATCH "^([0-9]+):(.*)$" entry "${entry}")
    string(STRIP "${CMAKE_MATCH_2}" stripped)
    set(${number} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${text} "${stripped}" PARENT_SCOPE)
endfunction()

# unneeded_entries(<entries> <used> <text>): a problem for each entry of the list <entries> that the list <used> does
# not hold, the entry followed by <text>, so that a list of exceptions stays the picture of the tree.
function(unneeded_entries entries_name used_name text)
    # The parameters' names differ from those of the caller's lists, which they would hide.
    set(needed ${${used_name}})
    foreach(entry IN LISTS ${entries_name})
        if(NOT entry IN_LIST needed)
            list(APPEND problems "${entry}${text}")
        endif()
    endforeach()
    set(problems ${problems} PARENT_SCOPE)
endfunction()

# report_problems(<success> <heading>…): fails with the heading, whose parts are joined, and one line for each problem
# as the code has it, when there is any; says the success otherwise.
function(report_problems success)
    if(problems)
        # Part by part, as a list of them would take a semicolon in one for its own.
        set(heading)
        math(EXPR last "${ARGC} - 1")
        foreach(part RANGE 1 ${last})
            string(APPEND heading "${ARGV${part}}")
        endforeach()
        list(JOIN problems "\n  " text)
        unprotect("${text}" text)
        message(FATAL_ERROR "${heading}:\n  ${text}")
    endif()
    message(STATUS "${success}")
endfunction()

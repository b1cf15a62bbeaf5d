# What the source checks share: the reading of their tables, and the stand-ins for the characters of CMake's lists.
#
# A line of code may hold ";", "[" and "]", which CMake's lists take for their own, and "\", which would join a line
# that ends in it to the next: protect() puts other characters in their place, and unprotect() puts them back, once a
# text no longer goes through a list.

string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 4 backslash)

function(protect text variable)
    string(REPLACE "\\" "${backslash}" text "${text}")
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open_bracket}" text "${text}")
    string(REPLACE "]" "${close_bracket}" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(unprotect text variable)
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${open_bracket}" "[" text "${text}")
    string(REPLACE "${close_bracket}" "]" text "${text}")
    string(REPLACE "${backslash}" "\\" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# read_table_rows(<file> <variable>): the rows of the table, protected. A line that starts with a blank continues the
# row above it; empty lines and comments, which start with "#", are passed over.
function(read_table_rows file variable)
    file(READ ${file} table)
    protect("${table}" table)
    string(REPLACE "\n" ";" lines "${table}")
    set(rows)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#.*)?$")
            continue()
        elseif(line MATCHES "^[ \t]" AND rows)
            list(POP_BACK rows row)
            string(APPEND row " ${line}")
        else()
            set(row "${line}")
        endif()
        list(APPEND rows "${row}")
    endforeach()
    set(${variable} "${rows}" PARENT_SCOPE)
endfunction()

# The check of the two instructions pages (cmake/HelpPage.cmake), run as a test with
#     cmake -DSOURCE_DIR=<source tree> -DOUT=<folder> -P cmake/HelpPageCheck.cmake
# Each system's page must be whole (no system's mark left in it, so a misspelt mark shows) and
# must not send its user to the other system's menus or folders.
set(PROJECT_SOURCE_DIR ${SOURCE_DIR})
include(${SOURCE_DIR}/cmake/HelpPage.cmake)

# system | text the page must hold | text it must not hold
set(cases
    "linux|~/.config/tessaly/|%APPDATA%"
    "linux|<b>Rooms|Start menu"
    "linux|What Tessaly sees|Tessaly.exe"
    "windows|%APPDATA%\\Tessaly|~/.config"
    "windows|TessalyPractice.exe|<b>Rooms"
    "windows|bug-reports|What Tessaly sees")
set(failures "")
foreach(system linux windows)
    tessaly_help_page(${system} ${OUT}/${system}/instructions.html)
    file(READ ${OUT}/${system}/instructions.html page_${system})
    if(page_${system} MATCHES "<!--[a-z]+-->")
        string(APPEND failures "the ${system} page keeps the mark ${CMAKE_MATCH_0}\n")
    endif()
    if(NOT page_${system} MATCHES "</html>\n$")
        string(APPEND failures "the ${system} page is cut short\n")
    endif()
endforeach()
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 system)
    list(GET fields 1 wanted)
    list(GET fields 2 unwanted)
    string(FIND "${page_${system}}" "${wanted}" at)
    if(at EQUAL -1)
        string(APPEND failures "the ${system} page lacks \"${wanted}\"\n")
    endif()
    string(FIND "${page_${system}}" "${unwanted}" at)
    if(NOT at EQUAL -1)
        string(APPEND failures "the ${system} page holds \"${unwanted}\"\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()

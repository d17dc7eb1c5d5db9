# The instructions page that the Help menu opens, one source for both front ends: a line of
# ui/instructions.html that ends with <!--linux--> or <!--windows--> is on that system's page
# only, because the menus and the folders differ. Writes the page for `system` (linux or windows)
# to `output`; the build is configured again when the source changes.
function(tessaly_help_page system output)
    set(source ${PROJECT_SOURCE_DIR}/ui/instructions.html)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} page)
    foreach(other linux windows)
        if(NOT other STREQUAL system)
            string(REGEX REPLACE "[^\n]*<!--${other}-->\n" "" page "${page}")
        endif()
    endforeach()
    string(REGEX REPLACE " ?<!--${system}-->" "" page "${page}")
    string(REGEX REPLACE "<!-- A line that ends[^\n]*\n" "" page "${page}")
    # Written only when it changes, so a configure run does not make the page look new.
    set(old "")
    if(EXISTS ${output})
        file(READ ${output} old)
    endif()
    if(NOT old STREQUAL page)
        file(WRITE ${output} "${page}")
    endif()
endfunction()

# Every library is seen through an include root of its own: a folder in the build tree holding
# links to the library's headers only, under their paths in the source tree ("base/image.h").
# The root is a public include directory of the library, so a target sees the headers of the
# libraries it links and of no others, and an include of an undeclared library does not compile.
# Linking is transitive, so a library also sees what its dependencies link;
# scripts/check_layers.py holds each library to exactly the list it declares.

# The source-tree folders (relative) that hold a library's sources, its own folder first.
function(tessaly_source_folders out)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(source IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} in_source_tree)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} in_build_tree)
        if(in_source_tree AND NOT in_build_tree)
            cmake_path(GET source PARENT_PATH dir)
            list(APPEND dirs ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    set(folders "")
    foreach(dir IN LISTS dirs)
        cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        list(APPEND folders ${relative})
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(tessaly_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    foreach(folder IN LISTS ARGN)
        # CONFIGURE_DEPENDS: a header added later re-runs the configuration, which links it.
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header IN LISTS headers)
            cmake_path(GET header FILENAME name)
            file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library made of the given sources, or of every source file in the calling directory,
# linking the libraries its sources include (DEPS): those and no others.
function(tessaly_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    tessaly_source_folders(folders ${sources})
    tessaly_include_root(${name} ${folders})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    tessaly_warnings(${name})

    set(source_list "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
        if(NOT generated)
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            list(APPEND source_list ${source})
        endif()
    endforeach()
    string(JOIN "," folder_list ${folders})
    string(JOIN "," dep_list ${ARG_DEPS})
    string(JOIN "," source_list ${source_list})
    set_property(GLOBAL APPEND PROPERTY TESSALY_LAYERS
        "${name}\t${folder_list}\t${dep_list}\t${source_list}")
endfunction()

# Writes <build>/layers.txt, the manifest scripts/check_layers.py reads: a line per library with
# its name, its folders, its declared dependencies and its sources (relative to the source
# tree), tab-separated, lists comma-separated.
function(tessaly_write_layers)
    get_property(layers GLOBAL PROPERTY TESSALY_LAYERS)
    string(JOIN "\n" text ${layers})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${text}\n" @ONLY)
endfunction()

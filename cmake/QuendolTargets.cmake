# Helpers shared by the CMake files of this tree.

# Adds every .cpp of the given source folders (not their sub-folders) to TARGET.
function(quendol_glob_sources target)
    foreach(dir IN LISTS ARGN)
        file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
        target_sources(${target} PRIVATE ${sources} ${headers})
    endforeach()
endfunction()

# Fails the configuration when a Qt header is included from the given
# folders (their qt/ sub-folders excepted) or when TARGET links a Qt library.
function(quendol_forbid_qt target)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h"
            "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        foreach(file IN LISTS files)
            file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}/${dir}" "${file}")
            if(relative MATCHES "^qt/")
                continue()
            endif()
            file(STRINGS "${file}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt[a-z]*/)")
            if(qt_includes)
                message(FATAL_ERROR "${target} must not use Qt: ${file} includes ${qt_includes}")
            endif()
        endforeach()
    endforeach()
    # Deferred so that links added later in the configuration are seen too.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL quendol_check_core_links [[${target}]])")
endfunction()

# Fails the configuration when a folder of LAYERS (lowest first) includes a
# header of a folder that comes after it: each layer uses only those before
# it. A folder and its sub-folders are one layer (model and model/snap,
# dialogs and dialogs/panels, document and document/qt), whose files may
# include each other, unless a sub-folder is named in LAYERS as a layer of
# its own (platform/qt, view/window, tools/framework). Both include forms
# are read, "view/..." and <view/...>. Every header is named from the top of
# the tree, which is what the check reads: "../view/...", "view/../tools/..."
# or a bare name beside the file would slip past it, and fails too.
# Every folder holding C++ sources must be in a layer, or lie under a top
# folder named in OUTSIDE (names, or patterns such as ".*") or under the
# build folder: a folder in no layer could include anything and be included
# from anywhere unseen, so the check names it and fails. The files at the
# top of the tree itself (main.cpp) are the program's entry, above all.
function(quendol_check_layers)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LAYERS;OUTSIDE")
    set(layers ${arg_LAYERS})
    set(later ${arg_LAYERS})
    quendol_check_every_folder_layered("${layers}" "${arg_OUTSIDE}")
    foreach(dir IN LISTS layers)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h"
            "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        foreach(file IN LISTS files)
            file(STRINGS "${file}" relative REGEX "^[ \t]*#[ \t]*include[ \t]*(\"(\\.|[^\"]*/\\.|[^/\"]*\")|<(\\.|[^>]*/\\.))")
            if(relative)
                message(FATAL_ERROR "${file} includes by a relative path: ${relative}")
            endif()
        endforeach()
    endforeach()
    foreach(dir IN LISTS layers)
        list(REMOVE_AT later 0)
        if(NOT later)
            break()
        endif()
        # A later folder with layers of its own below it is matched by its
        # own files alone (tools/tool_list.h, not tools/framework/...).
        set(later_patterns "")
        foreach(other IN LISTS later)
            set(pattern "${other}/")
            foreach(inner IN LISTS layers)
                string(FIND "${inner}" "${other}/" below)
                if(below EQUAL 0)
                    set(pattern "${other}/[^/\">]*[\">]")
                endif()
            endforeach()
            list(APPEND later_patterns "${pattern}")
        endforeach()
        list(JOIN later_patterns "|" later_pattern)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h"
            "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        foreach(file IN LISTS files)
            set(own_layer TRUE)
            foreach(other IN LISTS layers)
                string(FIND "${other}" "${dir}/" sub_folder)
                string(FIND "${file}" "${CMAKE_SOURCE_DIR}/${other}/" inside)
                if(sub_folder EQUAL 0 AND inside EQUAL 0)
                    set(own_layer FALSE)
                endif()
            endforeach()
            if(NOT own_layer)
                continue()
            endif()
            file(STRINGS "${file}" upward REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${later_pattern})")
            if(upward)
                message(FATAL_ERROR "${file} includes a later layer: ${upward}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Fails when a folder holding C++ sources, below a top folder that neither
# OUTSIDE names nor holds the build, is in none of LAYERS. A folder belongs
# to the longest layer it lies in; but a layer with layers of its own below
# it (tools) holds its own files alone, as the check of upward includes
# reads it, so a new sub-folder beside those (tools/hints) is in no layer.
# The top is listed at each configure only, so that a file added there does
# not start one; a file added below its folders does.
function(quendol_check_every_folder_layered layers outside)
    set(outside_patterns "")
    foreach(name IN LISTS outside)
        string(REPLACE "." "\\." pattern "${name}")
        string(REPLACE "*" ".*" pattern "${pattern}")
        list(APPEND outside_patterns "${pattern}")
    endforeach()
    list(JOIN outside_patterns "|" outside_pattern)
    file(RELATIVE_PATH build "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
    string(REGEX REPLACE "/.*" "" build_top "${build}")
    file(GLOB tops LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/*")
    set(folders "")
    foreach(top IN LISTS tops)
        if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${top}" OR top STREQUAL build_top
                OR top MATCHES "^(${outside_pattern})$")
            continue()
        endif()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
            "${CMAKE_SOURCE_DIR}/${top}/*.h" "${CMAKE_SOURCE_DIR}/${top}/*.cpp")
        list(TRANSFORM files REPLACE "/[^/]*$" "")
        list(APPEND folders ${files})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(unplaced "")
    foreach(folder IN LISTS folders)
        set(layer "")
        foreach(candidate IN LISTS layers)
            string(FIND "${folder}/" "${candidate}/" inside)
            string(LENGTH "${candidate}" length)
            string(LENGTH "${layer}" longest)
            if(inside EQUAL 0 AND length GREATER longest)
                set(layer "${candidate}")
            endif()
        endforeach()
        if(layer AND NOT folder STREQUAL layer)
            foreach(inner IN LISTS layers)
                string(FIND "${inner}" "${layer}/" below)
                if(below EQUAL 0)
                    set(layer "")
                    break()
                endif()
            endforeach()
        endif()
        if(NOT layer)
            list(APPEND unplaced "${folder}")
        endif()
    endforeach()
    if(unplaced)
        list(JOIN unplaced ", " text)
        message(FATAL_ERROR "In no layer, these folders hold C++ sources: ${text}. Give each a place "
            "in the layers of quendol_check_layers, or name it among the folders outside them.")
    endif()
endfunction()

function(quendol_check_core_links target)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links interface_links)
        if(lib MATCHES "Qt")
            message(FATAL_ERROR "${target} must not link Qt (${lib})")
        endif()
    endforeach()
endfunction()

# One GoogleTest executable per test folder, or per list of folders: every
# .cpp in them. MAIN names the target that supplies main() (GTest::gtest_main,
# or the Qt one for widget tests).
function(quendol_add_test_folder name dirs main)
    set(sources "")
    foreach(dir IN LISTS dirs)
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # Tests find the repository's files from here, not from __FILE__, which a
    # compiler cache may have made relative.
    target_compile_definitions(${name} PRIVATE QUENDOL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARGN} ${main} GTest::gtest GTest::gmock)
    if(main STREQUAL "GTest::gtest_main")
        quendol_precompile(${name} core-test)
    else()
        quendol_precompile(${name} qt-test)
    endif()
    if(QUENDOL_SANITIZE)
        # Sanitized, a process costs more to start than most tests take to
        # run: each program runs its tests in one process.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

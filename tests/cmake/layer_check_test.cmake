# Configures small trees with the layer check and expects each to pass or to
# stop with its message. Run as: cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<dir>
# -DGENERATOR=<generator> -DMAKE_PROGRAM=<its build program> -P layer_check_test.cmake
# The trees are configured with the generator and build program given, those
# of the build that runs the test: CMake's default generator needs a make
# program that the install script does not install.

# CASE_<name>: the layers, then "path|line" pairs; OUTSIDE_<name>: the
# folders outside the layers, if any; EXPECT_<name>: "" for a tree that
# configures, else a text the refusal must hold.
set(cases
    quoted_downward angle_downward quoted_upward angle_upward
    quoted_relative angle_relative bare_name sub_folder_both_ways
    own_layer_upward own_layer_downward parent_after_own_layer
    beside_own_layers beside_own_layer_of_a_layer top_folder_in_no_layer
    outside_the_layers the_repositorys_outside_list)

set(CASE_quoted_downward "low high" "high/a.cpp|#include \"low/x.h\"")
set(EXPECT_quoted_downward "")
set(CASE_angle_downward "low high" "high/a.cpp|#include <low/x.h>" "low/a.cpp|#include <vector>")
set(EXPECT_angle_downward "")
set(CASE_quoted_upward "low high" "low/a.cpp|#include \"high/x.h\"")
set(EXPECT_quoted_upward "includes a later layer")
set(CASE_angle_upward "low high" "low/a.cpp|  #  include <high/x.h>")
set(EXPECT_angle_upward "includes a later layer")
set(CASE_quoted_relative "low high" "high/a.cpp|#include \"../low/x.h\"")
set(EXPECT_quoted_relative "relative path")
set(CASE_angle_relative "low high" "low/a.cpp|#include <low/../high/x.h>")
set(EXPECT_angle_relative "relative path")
set(CASE_bare_name "low high" "low/a.cpp|#include \"x.h\"")
set(EXPECT_bare_name "relative path")
# A folder and its sub-folders are one layer.
set(CASE_sub_folder_both_ways "low high" "low/a.cpp|#include \"low/sub/b.h\""
    "low/sub/b.cpp|#include <low/a.h>")
set(EXPECT_sub_folder_both_ways "")
# Unless the sub-folder is a layer of its own.
set(CASE_own_layer_upward "low low/own high" "low/a.cpp|#include <low/own/x.h>")
set(EXPECT_own_layer_upward "includes a later layer")
set(CASE_own_layer_downward "low low/own high" "low/own/a.cpp|#include \"low/x.h\""
    "low/own/deep/b.h|#include <low/own/a.h>")
set(EXPECT_own_layer_downward "")
# A folder listed after its own sub-folder layers: its files alone are later.
set(CASE_parent_after_own_layer "top/inner top" "top/inner/a.cpp|#include <top/list.h>"
    "top/a.cpp|#include \"top/inner/b.h\"")
set(EXPECT_parent_after_own_layer "includes a later layer")
# Every folder holding sources is in a layer: beside folders that are layers
# of their own, a new one is in none, whether or not their parent is a layer.
set(CASE_beside_own_layers "view/state high" "view/state/a.cpp|#include \"view/hints/x.h\""
    "view/hints/x.h|#include <high/y.h>")
set(EXPECT_beside_own_layers "In no layer, these folders hold C++ sources: view/hints.")
set(CASE_beside_own_layer_of_a_layer "low low/own high" "low/a.cpp|" "low/other/b.cpp|")
set(EXPECT_beside_own_layer_of_a_layer "In no layer, these folders hold C++ sources: low/other.")
set(CASE_top_folder_in_no_layer "low high" "low/a.cpp|" "other/b.h|" "more/deep/c.cpp|")
set(EXPECT_top_folder_in_no_layer "In no layer, these folders hold C++ sources: more/deep, other.")
# Named folders (by pattern too) and the build folder are outside the
# layers and may include any; so may the files at the top of the tree. A
# folder without sources needs no layer.
set(CASE_outside_the_layers "low high" "extra/deep/a.cpp|#include <high/x.h>"
    "old-build/b.cpp|" "build/stale.cpp|" "docs/notes.md|" "main.cpp|#include \"high/x.h\"")
set(OUTSIDE_outside_the_layers "extra old-*")
set(EXPECT_outside_the_layers "")
# The repository's own list names its build folder exactly: a source folder
# whose name begins as the build folder's is in no layer, as any other.
set(CASE_the_repositorys_outside_list "low high" "builder/a.cpp|#include <high/x.h>" "buildings/b.h|"
    "tests/c.cpp|#include <high/x.h>" ".hidden/d.cpp|")
file(READ "${SOURCE_DIR}/CMakeLists.txt" top_lists)
string(REGEX MATCH "quendol_check_layers\\([^)]*OUTSIDE([^)]*)\\)" call "${top_lists}")
string(STRIP "${CMAKE_MATCH_1}" OUTSIDE_the_repositorys_outside_list)
string(REGEX REPLACE "[ \t\n]+" " " OUTSIDE_the_repositorys_outside_list "${OUTSIDE_the_repositorys_outside_list}")
set(EXPECT_the_repositorys_outside_list "In no layer, these folders hold C++ sources: builder, buildings.")

set(failures "")
foreach(name IN LISTS cases)
    set(tree "${WORK_DIR}/${name}")
    file(REMOVE_RECURSE "${tree}")
    set(entries ${CASE_${name}})
    list(POP_FRONT entries layers)
    foreach(entry IN LISTS entries)
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} path)
        math(EXPR text_start "${bar} + 1")
        string(SUBSTRING "${entry}" ${text_start} -1 text)
        file(WRITE "${tree}/${path}" "${text}\n")
    endforeach()
    file(WRITE "${tree}/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.25)\nproject(layers NONE)\n"
        "include(\"${SOURCE_DIR}/cmake/QuendolTargets.cmake\")\n"
        "quendol_check_layers(LAYERS ${layers} OUTSIDE ${OUTSIDE_${name}})\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${tree}/build" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(expected "${EXPECT_${name}}")
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            list(APPEND failures "${name}: refused a tree that keeps the layers:\n${output}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${name}: configured, expected \"${expected}\"")
    else()
        # CMake wraps a long message: compare with the lines joined.
        string(REGEX REPLACE "[ \t\n]+" " " joined "${output}")
        string(FIND "${joined}" "${expected}" found)
        if(found EQUAL -1)
            list(APPEND failures "${name}: refused without \"${expected}\":\n${output}")
        endif()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()

# Configures small trees with the layer check and expects each to pass or to
# stop with its message. Run as: cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<dir>
# -DGENERATOR=<generator> -DMAKE_PROGRAM=<its build program> -P layer_check_test.cmake
# The trees are configured with the generator and build program given, those
# of the build that runs the test: CMake's default generator needs a make
# program that the install script does not install.

# CASE_<name>: the layers, then "path|line" pairs; EXPECT_<name>: "" for a
# tree that configures, else a text the refusal must hold.
set(cases
    quoted_downward angle_downward quoted_upward angle_upward
    quoted_relative angle_relative bare_name sub_folder_both_ways
    own_layer_upward own_layer_downward parent_after_own_layer)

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
set(CASE_own_layer_downward "low low/own high" "low/own/a.cpp|#include \"low/x.h\"")
set(EXPECT_own_layer_downward "")
# A folder listed after its own sub-folder layers: its files alone are later.
set(CASE_parent_after_own_layer "top/inner top" "top/inner/a.cpp|#include <top/list.h>"
    "top/a.cpp|#include \"top/inner/b.h\"")
set(EXPECT_parent_after_own_layer "includes a later layer")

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
        "quendol_check_layers(${layers})\n")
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

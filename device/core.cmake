# SPDX-License-Identifier: MIT
# The Qt-free device core as the static library korvanta_core: standard C++17 only.
# Included by device/CMakeLists.txt and by the stand-alone 32-bit Windows build
# of the core test (tools/mingw-core), so both compile the same target.
add_library(korvanta_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/chosenunitlink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/configfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/protocol.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sensornoise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simulatedbus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simulatedunit.cpp)
# Sources include "device/…" from the top of the tree.
get_filename_component(KORVANTA_CORE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
target_include_directories(korvanta_core PUBLIC ${KORVANTA_CORE_ROOT})
target_compile_features(korvanta_core PUBLIC cxx_std_17)
set_target_properties(korvanta_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
find_package(Threads REQUIRED)
target_link_libraries(korvanta_core PUBLIC Threads::Threads)

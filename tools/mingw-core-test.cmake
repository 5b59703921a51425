# SPDX-License-Identifier: MIT
# Builds the device core test for 32-bit Windows and runs it under Wine.
#   cmake -DREPO=<source dir> -DWORK=<scratch dir> -P mingw-core-test.cmake
# A missing cross compiler or Wine is a failure, not a skip.
cmake_minimum_required(VERSION 3.16)

if(NOT REPO OR NOT WORK)
  message(FATAL_ERROR "REPO and WORK must be given")
endif()

find_program(WINE NAMES wine)
find_program(WINEBOOT NAMES wineboot)
find_program(WINESERVER NAMES wineserver)
if(NOT WINE OR NOT WINEBOOT)
  message(FATAL_ERROR "wine not found: install wine and wine32:i386 (scripts/deps.sh --test)")
endif()

set(build ${WORK}/build)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${REPO}/tools/mingw-core -B ${build}
          -DCMAKE_TOOLCHAIN_FILE=${REPO}/cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the 32-bit Windows build failed (is g++-mingw-w64-i686 installed?)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the 32-bit Windows core test failed")
endif()

# A private 32-bit prefix inside the build tree; no display, no dialogs for
# the .NET and HTML runtimes Wine would otherwise offer to install.
set(ENV{WINEPREFIX} ${WORK}/wineprefix)
set(ENV{WINEARCH} win32)
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

if(NOT EXISTS ${WORK}/wineprefix/system.reg)
  execute_process(COMMAND ${WINEBOOT} --init RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 300)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/wineprefix/system.reg)
    message(FATAL_ERROR "creating the Wine prefix failed (rc ${rc})")
  endif()
endif()

execute_process(COMMAND ${WINE} ${build}/device_core_test.exe
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(WINESERVER)
  # Ends this prefix's server, so nothing outlives the test.
  execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
endif()
message("${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "checks, 0 failed \\(32-bit build\\)")
  message(FATAL_ERROR "core test under Wine failed (rc ${rc})\n${err}")
endif()

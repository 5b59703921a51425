# SPDX-License-Identifier: MIT
# Debian's compiler and linker flags for the package build. Included from the
# top level before any target, so every library and program of the build gets
# them. Off by default: the tests, sanitizer and benchmark builds keep their own.
option(KORVANTA_DEB_BUILDFLAGS "Compile and link with dpkg-buildflags (Debian package builds)" OFF)
if(NOT KORVANTA_DEB_BUILDFLAGS)
  return()
endif()
find_program(KORVANTA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KORVANTA_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's flags")
  return()
endif()

# Debian 12 leaves bindnow (and pie) out of the default hardening; +all adds
# them. Options the caller set come after, so they still win.
set(korvanta_deb_options "hardening=+all")
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  string(APPEND korvanta_deb_options " $ENV{DEB_BUILD_MAINT_OPTIONS}")
endif()
foreach(kind CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
  # From the source directory, so -ffile-prefix-map maps this tree to ".".
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${korvanta_deb_options}"
            ${KORVANTA_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE korvanta_deb_${kind}
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE korvanta_deb_result)
  if(NOT korvanta_deb_result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
endforeach()
message(STATUS "Debian build flags: ${korvanta_deb_CXXFLAGS} ${korvanta_deb_CPPFLAGS} | ${korvanta_deb_LDFLAGS}")
string(APPEND CMAKE_C_FLAGS " ${korvanta_deb_CFLAGS} ${korvanta_deb_CPPFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${korvanta_deb_CXXFLAGS} ${korvanta_deb_CPPFLAGS}")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${korvanta_deb_LDFLAGS}")
endforeach()

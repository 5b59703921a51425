# SPDX-License-Identifier: MIT
# The Qt-free core test program; also built by the 32-bit Windows build (tools/mingw-core).
add_executable(device_core_test ${CMAKE_CURRENT_LIST_DIR}/core_test.cpp)
target_link_libraries(device_core_test PRIVATE korvanta_core)

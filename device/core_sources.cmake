# The Qt-free device core: standard C++17 only. Shared by the library and by
# the stand-alone 32-bit Windows build of the core test.
set(KORVANTA_DEVICE_CORE_FILES config_report.cpp protocol.cpp simulatedunit.cpp)

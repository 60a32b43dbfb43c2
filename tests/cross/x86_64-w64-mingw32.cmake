# A plain cross toolchain for Windows x86-64 with MinGW-w64, as a user would
# write one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/plain_toolchain.cmake)

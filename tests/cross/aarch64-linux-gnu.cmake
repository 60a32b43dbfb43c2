# A plain cross toolchain for Linux on 64-bit ARM, as a user would write one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/plain_toolchain.cmake)

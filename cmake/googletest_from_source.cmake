# GoogleTest built here from its sources, for a target that no installed
# GoogleTest fits (a cross build). Debian ships the sources with libgtest-dev.
set(VERTEX_TABLES_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources, built when no installed GoogleTest fits the target")
if(NOT EXISTS ${VERTEX_TABLES_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest for this target: neither an installed one nor its sources in "
                      "${VERTEX_TABLES_GTEST_SOURCE_DIR} (Debian's libgtest-dev has both)")
endif()

# A function, so that these settings stay with GoogleTest's own build.
function(vertex_tables_add_googletest)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  # Its code is not held to this project's warnings.
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${VERTEX_TABLES_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
endfunction()
# It names its libraries GTest::gtest and GTest::gtest_main, as the package does.
vertex_tables_add_googletest()

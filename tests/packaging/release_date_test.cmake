# The releases' dates and versions as CHANGELOG.md gives them
# (cmake/package/release_date.cmake): each heading's date is its day's first
# second, as GNU date gives it (date -ud <day> +%s), leap days and the turns of
# centuries among them; and configuring stops where the newest entry is not
# for the version being built.
#   cmake -DPROJECT_DIR=<source tree> -DWORK_DIR=... -P release_date_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${PROJECT_DIR}/cmake/package/release_date.cmake)
file(REMOVE_RECURSE ${WORK_DIR})

set(days
  "1970-01-01|0" "2000-02-29|951782400" "2000-03-01|951868800" "2023-12-31|1703980800"
  "2024-02-29|1709164800" "2026-12-23|1797984000" "2100-03-01|4107542400")
foreach(day_epoch IN LISTS days)
  string(REPLACE "|" ";" day_epoch "${day_epoch}")
  list(GET day_epoch 0 day)
  list(GET day_epoch 1 expected)
  vertex_tables_release_epoch(epoch "## 1.2.3 (${day})")
  if(NOT epoch EQUAL expected OR NOT CMAKE_MATCH_1 STREQUAL "1.2.3" OR NOT CMAKE_MATCH_2 STREQUAL day)
    message(FATAL_ERROR "'## 1.2.3 (${day})' gives ${epoch}, version ${CMAKE_MATCH_1}, date "
                        "${CMAKE_MATCH_2}; ${day} begins at ${expected}")
  endif()
endforeach()

# A changelog whose newest entry is for 1.0.0, below the changes not yet
# released: right for 1.0.0, and for 1.0.1 configuring stops and says what to
# add.
file(WRITE ${WORK_DIR}/CHANGELOG.md
     "# Changelog\n\n## Unreleased\n\n- A change.\n\n## 1.0.0 (2026-12-23)\n\nThe first release.\n\n"
     "## 0.9.0 (2026-11-01)\n")
vertex_tables_newest_release(${WORK_DIR}/CHANGELOG.md 1.0.0 date)
if(NOT date STREQUAL "2026-12-23")
  message(FATAL_ERROR "the newest entry's date is 2026-12-23, not '${date}'")
endif()
file(WRITE ${WORK_DIR}/newer.cmake
     "include(${PROJECT_DIR}/cmake/package/release_date.cmake)\n"
     "vertex_tables_newest_release(${WORK_DIR}/CHANGELOG.md 1.0.1 date)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/newer.cmake
                RESULT_VARIABLE status ERROR_VARIABLE err)
# CMake wraps the message's lines where it sees fit.
string(REGEX REPLACE "[ \n]+" " " err "${err}")
if(status EQUAL 0 OR NOT err MATCHES "newest entry is for 1[.]0[.]0"
   OR NOT err MATCHES "1[.]0[.]1: add an entry")
  message(FATAL_ERROR "version 1.0.1 with no entry of its own did not stop: ${err}")
endif()

# The sizes the DOS manuals state for VTABLES.COM's four files against the
# files: each manual's "<flat>, <cylinder>, <sphere> and <torus> bytes",
# once, against the native tables with a CR before each LF, as VTABLES.COM
# writes them.
#   cmake -DMANUALS=<file>[;<file>...] -DTABLES_DIR=<folder> -P manual_sizes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/modules/shapes.cmake)

set(real "")
foreach(name IN LISTS VERTEX_TABLES_SHAPES)
  file(SIZE ${TABLES_DIR}/${name}.h size)
  file(READ ${TABLES_DIR}/${name}.h bytes HEX)
  string(REGEX MATCHALL "0a" line_ends "${bytes}")
  list(LENGTH line_ends line_ends)
  math(EXPR with_cr "${size} + ${line_ends}")
  list(APPEND real ${with_cr})
endforeach()

set(report "")
set(number "[0-9][0-9,]*")
foreach(manual IN LISTS MANUALS)
  file(READ ${manual} text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REGEX MATCHALL "${number}, ${number}, ${number} and ${number} bytes" stated "${text}")
  list(LENGTH stated count)
  if(NOT count EQUAL 1)
    string(APPEND report "  ${manual} states the four sizes ${count} times, not once\n")
    continue()
  endif()
  string(REPLACE "," "" stated "${stated}")
  string(REGEX MATCHALL "[0-9]+" stated "${stated}")
  if(NOT stated STREQUAL real)
    string(APPEND report "  ${manual} states ${stated} bytes, the files have ${real}\n")
  endif()
endforeach()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "The DOS manuals' sizes of the tables:\n${report}")
endif()
message(STATUS "The DOS manuals' sizes of the tables: ${real} bytes, as the files")

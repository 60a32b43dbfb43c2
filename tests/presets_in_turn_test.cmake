# The generator's preset and then the tests' in one build folder, as the
# README's two commands run: the second configure builds the examples and the
# benchmarks, as a first configure with the tests does, and the first left
# them out.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P presets_in_turn_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_steps.cmake)
file(REMOVE_RECURSE ${WORK_DIR})

# Each preset in turn, and the options it must leave in the cache.
set(steps "generate:OFF" "default:ON")
foreach(step IN LISTS steps)
  string(REPLACE ":" ";" step "${step}")
  list(GET step 0 preset)
  list(GET step 1 expected)
  run("configuring with preset ${preset}" ${CMAKE_COMMAND} -E env --unset=CI
      ${CMAKE_COMMAND} -S ${SOURCE_DIR} --preset ${preset} -B ${WORK_DIR})
  foreach(option VERTEX_TABLES_BUILD_EXAMPLES VERTEX_TABLES_BUILD_BENCH)
    file(STRINGS ${WORK_DIR}/CMakeCache.txt line REGEX "^${option}:")
    if(NOT line STREQUAL "${option}:BOOL=${expected}")
      message(FATAL_ERROR "after preset ${preset}, the cache holds ${line}, not ${expected}")
    endif()
  endforeach()
endforeach()

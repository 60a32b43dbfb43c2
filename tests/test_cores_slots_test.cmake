# The resource file's slots are the cores this process may run on: a project
# that includes cmake/modules/test_cores.cmake is configured under taskset
# with one core allowed, then two, with OMP_NUM_THREADS saying otherwise, and
# its test_cores.json must give that many slots.
#   cmake -DSOURCE_DIR=<tree> -DTASKSET=<taskset> -DGENERATOR=<generator>
#         -DWORK_DIR=<scratch folder> -P test_cores_slots_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/source/CMakeLists.txt "\
cmake_minimum_required(VERSION 3.25)
project(cores NONE)
include(${SOURCE_DIR}/cmake/modules/test_cores.cmake)
")

# The cores this process may run on, "0-3,8,10-11" in the kernel's words.
file(STRINGS /proc/self/status allowed REGEX "^Cpus_allowed_list:")
string(REGEX REPLACE "^Cpus_allowed_list:[ \t]*" "" allowed "${allowed}")
string(REPLACE "," ";" ranges "${allowed}")
set(cpus "")
foreach(range IN LISTS ranges)
  if(range MATCHES "^([0-9]+)-([0-9]+)$")
    foreach(cpu RANGE ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
      list(APPEND cpus ${cpu})
    endforeach()
  else()
    list(APPEND cpus ${range})
  endif()
endforeach()
list(LENGTH cpus allowed_count)
set(counts 1)
if(allowed_count GREATER 1)
  list(APPEND counts 2)
endif()

foreach(count IN LISTS counts)
  list(SUBLIST cpus 0 ${count} mask)
  list(JOIN mask "," mask)
  set(build ${WORK_DIR}/build_${count})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env OMP_NUM_THREADS=7 OMP_THREAD_LIMIT=7
            ${TASKSET} -c ${mask} ${CMAKE_COMMAND} -G ${GENERATOR} -S ${WORK_DIR}/source -B ${build}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring under taskset -c ${mask} failed (${status}):\n${output}")
  endif()
  file(READ ${build}/test_cores.json resources)
  string(JSON slots GET "${resources}" local 0 cores 0 slots)
  if(NOT slots EQUAL count)
    message(FATAL_ERROR "under taskset -c ${mask}, test_cores.json gives ${slots} slots, "
                        "not ${count}")
  endif()
  message(STATUS "taskset -c ${mask}: ${slots} slots")
endforeach()

# Times the generator against the floor program in one hyperfine call, whose
# summary says how many times faster the one ran than the other, with its
# error; the times are kept in hyperfine.json. With valgrind present, prints
# the instructions each executes too.
#   cmake -D GENERATOR=... -D FLOOR=... -D WORK_DIR=... -P run_bench.cmake
# Both write their four files into the same scratch folder, replacing the
# files of the run before, as a build's runs of the generator do.
cmake_minimum_required(VERSION 3.25)

foreach(input GENERATOR FLOOR WORK_DIR)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "run_bench.cmake: ${input} is not set")
  endif()
endforeach()
find_program(HYPERFINE hyperfine)
if(NOT HYPERFINE)
  message(FATAL_ERROR "The benchmark needs hyperfine (Debian's hyperfine)")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(run_dir ${WORK_DIR}/run)
file(MAKE_DIRECTORY ${run_dir})

set(json ${WORK_DIR}/hyperfine.json)
execute_process(
  COMMAND ${HYPERFINE} -N --warmup 50 --runs 500 --export-json ${json}
          -n floor "'${FLOOR}'" -n vertex-tables "'${GENERATOR}'"
  WORKING_DIRECTORY ${run_dir}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "hyperfine failed: ${status}")
endif()
message("hyperfine's times: ${json}")

find_program(VALGRIND valgrind)
if(VALGRIND)
  foreach(name floor vertex-tables)
    if(name STREQUAL "floor")
      set(program ${FLOOR})
    else()
      set(program ${GENERATOR})
    endif()
    execute_process(
      COMMAND ${VALGRIND} --tool=callgrind --callgrind-out-file=${WORK_DIR}/callgrind.${name}
              ${program}
      WORKING_DIRECTORY ${run_dir}
      RESULT_VARIABLE status
      OUTPUT_QUIET
      ERROR_VARIABLE log)
    if(NOT status EQUAL 0 OR NOT log MATCHES "Collected : ([0-9]+)")
      message(FATAL_ERROR "callgrind could not count ${name}: ${log}")
    endif()
    message("${name}: ${CMAKE_MATCH_1} instructions a run (callgrind)")
  endforeach()
endif()

# The cores the tests share. Configuring writes <build>/test_cores.json, a
# ctest resource file with one slot for each core this process may run on
# (nproc honours an affinity mask, as taskset sets one), and every test asks
# for one slot: the presets' ctest, which reads that file, then runs as many
# tests at once as there are cores, and each run has a core to itself. A
# ctest given no such file runs them as its -j says.
#   vertex_tables_every_test_takes_a_core()
#       every test this folder adds, once it has added them all;
#       gtest_discover_tests's are given the same property by
#       vertex_tables_discover_tests (tests/skipped_tests.cmake).
include_guard(GLOBAL)

# nproc takes OMP_NUM_THREADS and OMP_THREAD_LIMIT for the count where they
# are set; the cores are what the mask allows.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=OMP_NUM_THREADS --unset=OMP_THREAD_LIMIT
                        nproc
                OUTPUT_VARIABLE vertex_tables_cores OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE vertex_tables_nproc_status ERROR_QUIET)
if(NOT vertex_tables_nproc_status EQUAL 0 OR NOT vertex_tables_cores MATCHES "^[1-9][0-9]*$")
  cmake_host_system_information(RESULT vertex_tables_cores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/test_cores.json CONTENT "\
{\"version\": {\"major\": 1, \"minor\": 0},
 \"local\": [{\"cores\": [{\"id\": \"0\", \"slots\": ${vertex_tables_cores}}]}]}
")
function(vertex_tables_every_test_takes_a_core)
  cmake_language(DEFER CALL vertex_tables_take_cores)
endfunction()

function(vertex_tables_take_cores)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES RESOURCE_GROUPS cores:1)
  endif()
endfunction()

# cmake/scripts/check_output.cmake decides every small machine's test by its
# exit status alone, so each case here is judged by that status: zero where
# the program ended normally and printed the expected lines, non-zero where
# it printed others, fewer or more, or nothing, and wherever its run did not
# end normally, whatever it printed: a status that is a word, a negative one,
# a signal, a timeout. A case's run is a RUN script written here, which sets
# status and output as the machines' scripts do, or a real program.
#   cmake -DCHECK_OUTPUT=<check_output.cmake> -DWORK_DIR=<scratch folder>
#         -P check_output_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/expected.txt "a\nb\n")
file(WRITE ${WORK_DIR}/none.txt "")

set(failures "")
# Runs the check with ARGN, which must exit zero (PASS) or not (FAIL).
function(expect verdict name)
  execute_process(COMMAND ${CMAKE_COMMAND} -DEXPECTED=${WORK_DIR}/expected.txt
                          -DWORK_DIR=${WORK_DIR}/${name} ${ARGN} -P ${CHECK_OUTPUT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: exited ${status} on a run that must pass:\n${output}")
  elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: exited 0 on a run that must fail:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Case NAME: a machine's run that ends with STATUS, having printed OUTPUT.
function(expect_run verdict name status output)
  set(run ${WORK_DIR}/${name}_run.cmake)
  file(WRITE ${run} "\
function(vertex_tables_run)
  set(status \"${status}\" PARENT_SCOPE)
  set(output \"${output}\" PARENT_SCOPE)
  set(messages \"\" PARENT_SCOPE)
endfunction()
")
  expect(${verdict} ${name} -DRUN=${run} -DPROGRAM=${name} -DTIMEOUT=10)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

#          verdict name                status                              output
expect_run(PASS    as_expected         0                                   "a\\nb\\n")
expect_run(PASS    crlf_line_ends      0                                   "a\\r\\nb\\r\\n")
expect_run(FAIL    other_line          0                                   "a\\nc\\n")
expect_run(FAIL    fewer_lines         0                                   "a\\n")
expect_run(FAIL    more_lines          0                                   "a\\nb\\nc\\n")
expect_run(FAIL    nothing             0                                   "")
expect(FAIL nothing_expected -DRUN=${WORK_DIR}/nothing_run.cmake -DPROGRAM=nothing -DTIMEOUT=10
       -DEXPECTED=${WORK_DIR}/none.txt)
expect_run(FAIL    exit_status         1                                   "a\\nb\\n")
expect_run(FAIL    negative_status     -11                                 "a\\nb\\n")
expect_run(FAIL    child_aborted       "Child aborted"                     "a\\nb\\n")
expect_run(FAIL    no_halt             "no HALT"                           "a\\nb\\n")
expect_run(FAIL    timeout_status      "Process terminated due to timeout" "a\\nb\\n")

# Real programs: sh scripts, run by the build machine, each printing the
# expected lines and then ending as its case says.
function(sh_script variable name text)
  set(${variable} ${WORK_DIR}/${name}.sh PARENT_SCOPE)
  file(WRITE ${WORK_DIR}/${name}.sh "${text}\n")
endfunction()

function(expect_program verdict name text timeout)
  sh_script(script ${name} "echo a\necho b\n${text}")
  expect(${verdict} ${name} -DPROGRAM=sh -DARGUMENTS=${script} -DTIMEOUT=${timeout})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Against what a REFERENCE program prints: its own failure fails the check.
function(expect_reference verdict name text)
  sh_script(program ${name}_program "echo b")
  sh_script(reference ${name}_reference "${text}")
  expect(${verdict} ${name} -DPROGRAM=sh -DARGUMENTS=${program} -DTIMEOUT=10
         "-DREFERENCE=sh\\;${reference}" -DEXPECTED=)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(CMAKE_HOST_UNIX)
  #              verdict name              ends with           limit (s)
  expect_program(PASS    program_as_expected ""                10)
  expect_program(FAIL    program_exit_status "exit 3"          10)
  expect_program(FAIL    program_signal      "kill -SEGV $$"   10)
  expect_program(FAIL    program_timeout     "exec sleep 60"   1)
  #                verdict name             the reference
  expect_reference(PASS    reference_same   "echo b")
  expect_reference(FAIL    reference_other  "echo c")
  expect_reference(FAIL    reference_fails  "echo b\nexit 1")
endif()

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "check_output.cmake judged ${count} cases wrongly:\n${failures}")
endif()
message(STATUS "check_output.cmake judged every case by its exit status")

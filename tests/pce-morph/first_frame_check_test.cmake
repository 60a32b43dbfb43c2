# pce_first_frame's verdicts on recordings of its own (first_frame_fixture):
# the loop's first frame at frame 59 is 0.99 s after power-on, within a
# second; at frame 60 it is 1.00 s, past it; at frame 1, after no dark
# frame, 0.02 s. A later frame of the loop, the first frame a row lower, or
# with a machine pixel lit in half its width, is no first frame, and a
# recording shorter than it says is none. Each verdict is the exit status,
# and what it says names the time.
#   cmake -DCHECK=<pce_first_frame> -DFIXTURE=<pce_first_frame_fixture>
#         -DWORK_DIR=<folder> -P first_frame_check_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# at|kind|frames read|limit|exit status|what it says
set(cases
  "59|first|69|1|0|shows 0[.]99 s after power-on [(]frame 59 "
  "60|first|70|1|1|shows 1[.]00 s after power-on [(]frame 60 .*, past 1 s"
  "1|first|11|1|0|shows 0[.]02 s after power-on [(]frame 1 "
  "122|first|132|1|1|shows 2[.]04 s after power-on .*, past 1 s"
  "122|first|132|3|0|shows 2[.]04 s after power-on .*, within 3 s"
  "30|later|40|1|1|does not show in 40 frames [(]0[.]67 s[)]"
  "30|lower|40|1|1|does not show in 40 frames"
  "30|split|40|1|1|does not show in 40 frames"
  "30|later|45|1|1|ends before frame 40")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 at)
  list(GET fields 1 kind)
  list(GET fields 2 count)
  list(GET fields 3 limit)
  list(GET fields 4 expected_status)
  list(GET fields 5 expected_said)
  set(recording ${WORK_DIR}/${kind}_${at}.gray)
  execute_process(COMMAND ${FIXTURE} ${recording} ${at} ${kind} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pce_first_frame_fixture could not write ${recording}")
  endif()
  execute_process(COMMAND ${CHECK} ${recording} ${count} ${limit}
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL expected_status OR NOT said MATCHES "${expected_said}")
    message(FATAL_ERROR "${kind} frame at ${at}, ${count} frames read, limit ${limit} s: exit "
                        "${status}, not ${expected_status}, saying \"${said}\"")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

# camera-tables's errors the Unix way: for each wrong call nothing on stdout,
# one line on stderr that says what is wrong, and status 1;
# then a right call, silent, whose header holds the screen it was given, and
# one past the word precision's focal lengths, which that precision alone refuses.
#   cmake -DPROGRAM=<camera-tables> -DWORK_DIR=<scratch folder> -P generator_errors.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(out ${WORK_DIR}/camera_tables.c ${WORK_DIR}/camera_screen.h)

# Each case: its arguments joined by commas, then what stderr must say.
set(cases
  "|usage: camera-tables"
  "320,200,160,100,360,300|usage: camera-tables"
  "wide,200,160,100,360,300,@out@|width 'wide' is not a whole number from 1 to 4096"
  "320,200,160,100,0,300,@out@|focal x '0' is not a whole number from 1 to 4096"
  "320,200,160,100,360,5000,@out@|focal y '5000' is not a whole number from 1 to 4096"
  "320,200,320,100,360,300,@out@|the centre 320, 100 is not on the screen of 320 x 200"
  "320,200,160,100,360,300,${WORK_DIR}/none/camera_tables.c,${WORK_DIR}/none/camera_screen.h|${WORK_DIR}/none/camera_tables.c: cannot be written")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 arguments)
  list(GET case 1 reason)
  string(REPLACE "," ";" arguments "${arguments}")
  string(REPLACE "@out@" "${out}" arguments "${arguments}")
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE messages)
  string(REGEX MATCHALL "\n" lines "${messages}")
  list(LENGTH lines line_count)
  # Its errors end it with status 1: a signal or a timeout is no error said.
  if(NOT status EQUAL 1 OR NOT output STREQUAL "" OR NOT line_count EQUAL 1
     OR NOT messages MATCHES "^camera-tables: "
     OR NOT messages MATCHES "${reason}")
    message(FATAL_ERROR "camera-tables ${arguments}: status ${status}, stdout '${output}', "
                        "stderr '${messages}'; expected an error saying '${reason}'")
  endif()
  if(EXISTS ${WORK_DIR}/camera_tables.c OR EXISTS ${WORK_DIR}/camera_screen.h)
    message(FATAL_ERROR "camera-tables ${arguments} failed and still wrote a file")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} 320 200 160 100 360 300 ${out} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT messages STREQUAL "")
  message(FATAL_ERROR "camera-tables for 320 x 200: status ${status}, stdout '${output}', "
                      "stderr '${messages}'")
endif()
file(READ ${WORK_DIR}/camera_screen.h header)
foreach(line IN ITEMS "SCREEN_WIDTH 320" "SCREEN_HEIGHT 200" "CENTRE_X 160" "CENTRE_Y 100"
                      "FOCAL_X 360" "FOCAL_Y 300")
  if(NOT header MATCHES "\n#define CAMERA_${line}\n")
    message(FATAL_ERROR "camera_screen.h for 320 x 200 has no '#define CAMERA_${line}':\n${header}")
  endif()
endforeach()

# A focal length past the word precision's stops a build at that precision,
# and only there.
execute_process(COMMAND ${PROGRAM} 320 200 160 100 123 122 ${out} RESULT_VARIABLE status
                ERROR_VARIABLE messages)
file(READ ${WORK_DIR}/camera_tables.c tables)
string(REGEX MATCH "#elif defined[(]CAMERA_PRECISION_WORD[)]\n#error [^\n]*\n#endif" refused
       "${tables}")
if(NOT status EQUAL 0 OR NOT refused OR NOT tables MATCHES "const unsigned int camera_reciprocal")
  message(FATAL_ERROR "camera-tables for a focal length of 123: status ${status}, stderr "
                      "'${messages}', and the word precision not refused alone:\n${tables}")
endif()

# frame_check.cmake, which decides each msx_morph.frame.* test by its exit
# status, on cases of its own: for openMSX a script that leaves a screenshot
# made here, prints a palette entry and exits as told, and for the native
# frame one that leaves a frame made here. It must exit zero where the two
# frames, and the colours, are the same, and not otherwise.
#   cmake -DFRAME_CHECK=<frame_check.cmake> -DMSX_RUN=<msx_run.cmake> -DCONVERT=<convert>
#         -DCOMPARE=<compare> -DWORK_DIR=<scratch folder> -P frame_check_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Pictures: screen 5's 256 x 212 with three pixels lit, and openMSX's 320 x
# 240 screenshots of it, the same pixels 32 columns and 14 rows further in.
function(picture file size)
  set(points "")
  foreach(point IN LISTS ARGN)
    list(APPEND points -draw "point ${point}")
  endforeach()
  execute_process(COMMAND ${CONVERT} -size ${size} xc:black +antialias -fill white ${points}
                          ${WORK_DIR}/${file}
                  RESULT_VARIABLE status ERROR_VARIABLE messages)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CONVERT} could not make ${file}: ${messages}")
  endif()
endfunction()
picture(expected.pgm 256x212 "10,20" "100,60" "255,211")
picture(same.png 320x240 "42,34" "132,74" "287,225")
picture(pixel_off.png 320x240 "42,34" "132,75" "287,225")
picture(pixel_more.png 320x240 "42,34" "132,74" "287,225" "200,100")
picture(border.png 320x240 "42,34" "132,74" "287,225" "0,0")
picture(small.png 320x200 "42,34" "132,74" "287,225")
picture(large.png 330x250 "42,34" "132,74" "287,225")

file(WRITE ${WORK_DIR}/native.sh "cp ${WORK_DIR}/expected.pgm \"$2\"\necho '1 777'\n")
file(WRITE ${WORK_DIR}/native_fails.sh "cp ${WORK_DIR}/expected.pgm \"$2\"\necho '1 777'\nexit 1\n")

set(failures "")
#      verdict  name         screenshot       colour  exit   native
foreach(case IN ITEMS "PASS;same;same.png;1 777;0;native"
                      "FAIL;pixel_off;pixel_off.png;1 777;0;native"
                      "FAIL;pixel_more;pixel_more.png;1 777;0;native"
                      "FAIL;border;border.png;1 777;0;native"
                      "FAIL;small;small.png;1 777;0;native"
                      "FAIL;large;large.png;1 777;0;native"
                      "FAIL;colour;same.png;1 770;0;native"
                      "FAIL;entry;same.png;2 777;0;native"
                      "FAIL;openmsx_fails;same.png;1 777;1;native"
                      "FAIL;native_fails;same.png;1 777;0;native_fails")
  list(GET case 0 verdict)
  list(GET case 1 name)
  list(GET case 2 screenshot)
  list(GET case 3 colour)
  list(GET case 4 exit)
  list(GET case 5 native)
  # msx_run.cmake writes the run's values, the screenshot's file among them,
  # into values.tcl in the folder it runs openMSX in.
  set(openmsx ${WORK_DIR}/openmsx_${name})
  file(WRITE ${openmsx} "#!/bin/sh
screen=$(sed -n 's/^set ::screen {\\(.*\\)}$/\\1/p' values.tcl)
cp ${WORK_DIR}/${screenshot} \"$screen\"
echo '${colour}'
exit ${exit}
")
  file(CHMOD ${openmsx} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -DMSX_RUN=${MSX_RUN} -DOPENMSX=${openmsx}
                          -DCONVERT=${CONVERT} -DCOMPARE=${COMPARE} -DPROGRAM=${WORK_DIR}/MORPH.ROM
                          "-DNATIVE=sh;${WORK_DIR}/${native}.sh" -DFRAME=7 -DTIMEOUT=30
                          -DWORK_DIR=${WORK_DIR}/${name} -P ${FRAME_CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: exited ${status} on a frame as drawn natively:\n${output}")
  elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: exited 0 on a frame other than drawn natively:\n${output}")
  endif()
endforeach()

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "frame_check.cmake judged ${count} cases wrongly:\n${failures}")
endif()
message(STATUS "frame_check.cmake judged every case by its exit status")

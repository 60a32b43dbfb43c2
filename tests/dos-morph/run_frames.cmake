# Runs MORPH.COM under DOSBox with no window, once for each frame named, and
# leaves each frame's picture as F<n>.PCX in WORK_DIR/c; then runs it with
# arguments that are no frame number, each of which must end it with status 1.
#   cmake -DDOSBOX=<dosbox> -DPROGRAM=<MORPH.COM> -DFRAMES=<n;n...>
#         -DWORK_DIR=<scratch folder> -P run_frames.cmake
cmake_minimum_required(VERSION 3.25)
set(not_frame_numbers abc -1 65536 12x 100000 "1 2")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/c)
file(COPY_FILE ${PROGRAM} ${WORK_DIR}/c/MORPH.COM)
set(frames ${FRAMES})
# DOS's shell knows no exit status but ERRORLEVEL, so the runs note theirs.
set(runs "")
foreach(frame IN LISTS frames)
  string(APPEND runs "\
MORPH ${frame}
if errorlevel 1 echo ${frame}>>FAILED.TXT
if exist FRAME.PCX ren FRAME.PCX F${frame}.PCX
")
endforeach()
foreach(argument IN LISTS not_frame_numbers)
  string(APPEND runs "\
MORPH ${argument}
if errorlevel 1 echo ${argument}>>REFUSED.TXT
")
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_in_dosbox.cmake)
run_in_dosbox(${DOSBOX} ${WORK_DIR} "${runs}" 120 status messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "DOSBox did not end normally (${status}):\n${messages}")
endif()

set(report "")
# DOS's shell makes a file it redirects to even where the command is not run.
if(EXISTS ${WORK_DIR}/c/FAILED.TXT)
  file(STRINGS ${WORK_DIR}/c/FAILED.TXT failed)
endif()
if(failed)
  string(APPEND report "  these frames ended with a status other than 0: ${failed}\n")
endif()
foreach(frame IN LISTS frames)
  if(NOT EXISTS ${WORK_DIR}/c/F${frame}.PCX)
    string(APPEND report "  frame ${frame} left no FRAME.PCX\n")
  endif()
endforeach()
set(refused "")
if(EXISTS ${WORK_DIR}/c/REFUSED.TXT)
  file(STRINGS ${WORK_DIR}/c/REFUSED.TXT refused)
endif()
foreach(argument IN LISTS not_frame_numbers)
  if(NOT argument IN_LIST refused)
    string(APPEND report "  \"MORPH ${argument}\" did not end with status 1\n")
  endif()
endforeach()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "MORPH.COM under DOSBox:\n${report}")
endif()
list(LENGTH frames count)
message(STATUS "MORPH.COM drew ${count} frames under DOSBox and refused every other argument")

# MORPH.ROM's first frame within a second of the machine's time after C-BIOS
# starts the cartridge, as first_frame.tcl times it under openMSX: nothing
# of the camera is made at start.
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DTIMEOUT=<s>
#         -DWORK_DIR=<folder> -P first_frame_check.cmake
include(${MSX_RUN})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/first_frame.tcl cartridge ${PROGRAM})
if(NOT msx_output MATCHES "init ([0-9.]+) first frame ([0-9.]+)")
  message(FATAL_ERROR "openMSX timed no first frame:\n${msx_output}")
endif()
set(started ${CMAKE_MATCH_1})
set(shown ${CMAKE_MATCH_2})
# CMake's math is in integers: the times in microseconds.
foreach(time IN ITEMS started shown)
  string(REGEX MATCH "^([0-9]+)(\\.([0-9]*))?" whole "${${time}}")
  string(SUBSTRING "${CMAKE_MATCH_3}000000" 0 6 fraction)
  math(EXPR ${time}_us "${CMAKE_MATCH_1} * 1000000 + 1${fraction} - 1000000")
endforeach()
math(EXPR after_us "${shown_us} - ${started_us}")
message(STATUS "MORPH.ROM's first frame ${after_us} microseconds after C-BIOS started it "
               "(at ${started} s)")
if(after_us GREATER 1000000)
  message(FATAL_ERROR "MORPH.ROM's first frame came ${after_us} microseconds after C-BIOS "
                      "started it at ${started} s: more than a second")
endif()

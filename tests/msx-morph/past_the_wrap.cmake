# MORPH.ROM showing frames for ever past the wrap of its 16-bit count of
# frames shown (past_the_wrap.tcl): the count goes on past 0, and the two
# frames taken past the wrap are each the frame of the loop due, against the
# same frame drawn natively by NATIVE (screen_check.cmake), the frames of the
# cartridge's count taken round the loop's and the turn's FRAME_PERIOD.
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DNATIVE=<native_frame>
#         -DFRAME_PERIOD=<n> -DTIMEOUT=<s> -DWORK_DIR=<folder> -P past_the_wrap.cmake
include(${MSX_RUN})
include(${CMAKE_CURRENT_LIST_DIR}/screen_check.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/past_the_wrap.tcl
                      before ${WORK_DIR}/before.png after ${WORK_DIR}/after.png)
set(counts 2 4)
set(screens before after)
foreach(count screen IN ZIP_LISTS counts screens)
  if(NOT msx_output MATCHES "past the wrap: count ${count}, frame ([0-9]+), colour ([12] [0-7]+\n)")
    message(FATAL_ERROR "openMSX ended without showing a frame at count ${count}:\n${msx_output}")
  endif()
  math(EXPR frame "${CMAKE_MATCH_1} % ${FRAME_PERIOD}")
  msx_morph_check_screen(${frame} ${WORK_DIR}/${screen}.png "${CMAKE_MATCH_2}")
  message(STATUS "count ${count} past the wrap: frame ${frame}, as drawn natively")
endforeach()

# MORPH.ROM's command registers written only while the chip is free, each
# line in its page's colour, its pages shown only once their last line has
# ended, and every vertical blank counted, over FRAMES frames
# (chip_free.tcl).
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DFRAMES=<n> -DTIMEOUT=<s>
#         -DWORK_DIR=<folder> -P chip_free.cmake
include(${MSX_RUN})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/chip_free.tcl free_frames ${FRAMES})
set(pattern "([0-9]+) command register writes and ([0-9]+) page flips in ${FRAMES} frames, each with the chip free, ([0-9]+) lines each in its page's colour[^\n]*")
if(NOT msx_output MATCHES "${pattern}")
  message(FATAL_ERROR "openMSX ended without counting the chip's writes:\n${msx_output}")
endif()
# Frames 2 to FRAMES drawn and shown, each of the 676 lines six writes at
# least: a count that missed the writes would pass anything.
math(EXPR least "(${FRAMES} - 1) * 676 * 6")
math(EXPR flips "${FRAMES} - 1")
math(EXPR lines "(${FRAMES} - 1) * 676")
if(CMAKE_MATCH_1 LESS least OR CMAKE_MATCH_2 LESS flips OR CMAKE_MATCH_3 LESS lines)
  message(FATAL_ERROR
          "${CMAKE_MATCH_0}: ${least} writes, ${flips} flips and ${lines} lines at least were due")
endif()
message(STATUS "${CMAKE_MATCH_0}")

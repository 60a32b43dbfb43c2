# MORPH.ROM's pages flipped only in the vertical blank, each of FRAMES
# frames' (page_flips.tcl).
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DFRAMES=<n> -DTIMEOUT=<s>
#         -DWORK_DIR=<folder> -P page_flips.cmake
include(${MSX_RUN})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/page_flips.tcl flip_frames ${FRAMES})
if(NOT msx_output MATCHES "([0-9]+) page flips in ${FRAMES} frames, each in the vertical blank[^\n]*")
  message(FATAL_ERROR "openMSX ended without counting the page flips:\n${msx_output}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL FRAMES)
  message(FATAL_ERROR "${CMAKE_MATCH_0}: one a frame was due")
endif()
message(STATUS "${CMAKE_MATCH_0}")

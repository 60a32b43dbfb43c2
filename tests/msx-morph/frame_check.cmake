# Frame FRAME of MORPH.ROM's loop on openMSX's screen against the same frame
# drawn natively by NATIVE (native_frame.c), by screen_check.cmake.
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DNATIVE=<native_frame>
#         -DFRAME=<n> -DTIMEOUT=<s> -DWORK_DIR=<folder> -P frame_check.cmake
include(${MSX_RUN})
include(${CMAKE_CURRENT_LIST_DIR}/screen_check.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/frame.tcl cartridge ${PROGRAM}
                      frame ${FRAME} screen ${WORK_DIR}/screen.png)
string(REGEX MATCH "[12] [0-7][0-7][0-7]\n" shown_colour "${msx_output}")
msx_morph_check_screen(${FRAME} ${WORK_DIR}/screen.png "${shown_colour}")

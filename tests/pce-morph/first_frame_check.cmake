# MORPH.PCE's time from power-on to its first frame under mednafen, by CHECK
# (first_frame.cpp) on its first FRAMES recorded frames: within LIMIT
# seconds, or this fails saying when it showed.
#   cmake <pce.cmake's run arguments> -DPROGRAM=<MORPH.PCE> -DCHECK=<program>
#         -DFRAMES=<count> -DLIMIT=<s> -DTIMEOUT=<s> -DWORK_DIR=<folder>
#         -P first_frame_check.cmake
include(${PCE_RECORD})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(frames ${WORK_DIR}/frames.gray)
vertex_tables_pce_record(${PROGRAM} ${FRAMES} ${frames})
execute_process(COMMAND ${CHECK} ${frames} ${FRAMES} ${LIMIT}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM}: ${said}")
endif()
message(STATUS "${PROGRAM}: ${said}")
file(REMOVE_RECURSE ${WORK_DIR})

# MORPH.PCE's first frames under mednafen against the same frames drawn
# natively by CHECK (recorded_frames.cpp): the loop's frames from FIRST on,
# each shown whole and in order, at least AT_LEAST of them in FRAMES
# recorded frames.
#   cmake <pce.cmake's run arguments> -DPROGRAM=<MORPH.PCE> -DCHECK=<program>
#         -DFIRST=<n> -DFRAMES=<count> -DAT_LEAST=<count> -DTIMEOUT=<s>
#         -DWORK_DIR=<folder> -P frames_check.cmake
include(${PCE_RECORD})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(frames ${WORK_DIR}/frames.gray)
vertex_tables_pce_record(${PROGRAM} ${FRAMES} ${frames})
execute_process(COMMAND ${CHECK} ${frames} ${FRAMES} ${FIRST} ${AT_LEAST}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${said}")
endif()
message(STATUS "${said}")
file(REMOVE_RECURSE ${WORK_DIR})

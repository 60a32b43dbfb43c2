# vertex_tables_pce_record(<hucard> <frames> <output>), for a -P script given
# MEDNAFEN and FFMPEG (as cmake/machines/pce.cmake gives them), WORK_DIR and
# TIMEOUT: the HuCard's first <frames> frames from power-on, as mednafen
# showed them, each 1024 x 232 pixels of a byte of grey (0 black) with a
# machine's pixel 4 wide, written one after another to <output>. mednafen
# runs in WORK_DIR, which it takes as its home, by pce_record.sh; ffmpeg
# reads each frame of the recording once (-fps_mode passthrough), as it was
# shown. A run that fails stops the -P script, with what was said.
set(vertex_tables_pce_frame_bytes 237568)

function(vertex_tables_pce_record hucard frames output)
  # A third of the run's time for each step, so that a stalled step fails
  # before the test's own limit.
  math(EXPR limit "(${TIMEOUT} + 2) / 3")
  set(recording ${WORK_DIR}/recording.mov)
  file(REMOVE ${recording} ${output})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR} TMPDIR=${WORK_DIR}
            sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pce_record.sh ${MEDNAFEN} ${hucard} ${recording}
            ${frames} ${limit}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mednafen's recording of ${hucard} failed (${status}):\n${said}")
  endif()
  execute_process(
    COMMAND ${FFMPEG} -nostdin -v error -i ${recording} -fps_mode passthrough -frames:v ${frames}
            -f rawvideo -pix_fmt gray ${output}
    WORKING_DIRECTORY ${WORK_DIR} TIMEOUT ${limit}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ffmpeg could not read ${recording} (${status}):\n${said}")
  endif()
  file(SIZE ${output} size)
  math(EXPR wanted "${frames} * ${vertex_tables_pce_frame_bytes}")
  if(NOT size EQUAL wanted)
    message(FATAL_ERROR "ffmpeg read ${size} bytes of ${recording}, not ${frames} frames")
  endif()
  file(REMOVE ${recording})
endfunction()

# examples/own-screen configured, built and run as its user would: a project
# of its own in WORK_DIR, made afresh, taking SOURCE_DIR in. Each of FRAMES
# is drawn to FRAMES_DIR/frame_<n>.pgm; a picture it cannot write gives one
# line on stderr naming it, nothing on stdout and a failing status.
#   cmake -DSOURCE_DIR= -DWORK_DIR= -DFRAMES_DIR= -DGENERATOR= -DC_COMPILER=
#         -DCXX_COMPILER= -DFRAMES= -P build_and_run.cmake
file(REMOVE_RECURSE ${WORK_DIR} ${FRAMES_DIR})
file(MAKE_DIRECTORY ${WORK_DIR} ${FRAMES_DIR})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

run("configuring" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/own-screen -B ${WORK_DIR}
    -G ${GENERATOR} -DVERTEX_TABLES_SOURCE_DIR=${SOURCE_DIR}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_C_FLAGS=-Wall -Wextra -Wpedantic" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
run("building" ${CMAKE_COMMAND} --build ${WORK_DIR} --target own-screen)
find_program(program own-screen PATHS ${WORK_DIR} NO_DEFAULT_PATH NO_CACHE REQUIRED)

foreach(frame IN LISTS FRAMES)
  run("own-screen ${frame}" ${program} ${frame} ${FRAMES_DIR}/frame_${frame}.pgm)
endforeach()

set(unwritable ${WORK_DIR}/no-such-folder/frame.pgm)
execute_process(COMMAND ${program} 0 ${unwritable} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^own-screen: [^\n]*no-such-folder/frame[.]pgm: [^\n]+\n$")
  message(FATAL_ERROR "own-screen on an unwritable picture: status ${status}, stdout '${out}', "
                      "stderr '${err}'")
endif()

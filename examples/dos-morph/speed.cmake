# Times MORPH.COM under DOSBox at fixed speeds: for each number of cycles (an
# emulated machine running that many instructions a millisecond), "MORPH T"
# draws the loop's 792 frames as fast as it can and then one a retrace, and
# says how long each took by the BIOS clock.
#   cmake -DDOSBOX=<dosbox> -DPROGRAM=<MORPH.COM> -DCYCLES=<n;n...>
#         -DWORK_DIR=<scratch folder> -P speed.cmake
# At 3000 cycles a run takes about five minutes.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_in_dosbox.cmake)

foreach(cycles IN LISTS CYCLES)
  set(folder ${WORK_DIR}/cycles_${cycles})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/c)
  file(COPY_FILE ${PROGRAM} ${folder}/c/MORPH.COM)
  run_in_dosbox(${DOSBOX} ${folder} "MORPH T > SPEED.TXT\n" 1200 status messages ${cycles})
  if(NOT status EQUAL 0 OR NOT EXISTS ${folder}/c/SPEED.TXT)
    message(FATAL_ERROR "DOSBox at ${cycles} cycles did not end normally (${status}):\n"
                        "${messages}")
  endif()
  file(READ ${folder}/c/SPEED.TXT figures)
  string(REPLACE "\r" "" figures "${figures}")
  message("cycles=fixed ${cycles}:\n${figures}")
endforeach()

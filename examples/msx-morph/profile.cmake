# Prints where the frames of MORPH.ROM's loop go under openMSX, step by step,
# the addresses of the steps' functions taken from the link's symbols.
#   cmake <msx.cmake's run arguments> -DPROGRAM=<MORPH.ROM> -DSYMBOLS=<MORPH.ROM.noi>
#         -DTIMEOUT=<s> -DWORK_DIR=<folder> [-DFIGURES=<file>] -P profile.cmake
# With FIGURES, writes each step's mean and most there as figures of
# msx-morph-profile too (cmake/modules/figures.cmake).
include(${MSX_RUN})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/print_figures.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${SYMBOLS} symbols)
set(addresses "")
foreach(step_function IN ITEMS clear:vdp_clear start:morph_walk_start
                               blend:morph_walk_next view:camera_project
                               lines:vdp_pump_all show:vdp_show pump:vdp_pump
                               interrupt:blanks_jump)
  string(REPLACE ":" ";" step_function ${step_function})
  list(GET step_function 0 step)
  list(GET step_function 1 function)
  if(NOT symbols MATCHES "DEF _${function} (0x[0-9A-Fa-f]+)")
    message(FATAL_ERROR "${SYMBOLS}: no address for ${function}")
  endif()
  list(APPEND addresses ${step} ${CMAKE_MATCH_1})
endforeach()
vertex_tables_msx_run(${PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/profile.tcl ${addresses})
string(REGEX MATCHALL "[^\n]* [mu]s on average[^\n]*" lines "${msx_output}")
set(figures "")
set(steps clear start blend view lines show clear_chip line_chip pump interrupt)
foreach(line IN LISTS lines)
  list(POP_FRONT steps step)
  if(NOT line MATCHES ": ([0-9.]+) [mu]s on average in [0-9]+ frames, ([0-9.]+) at most")
    message(FATAL_ERROR "msx-morph-profile: no times in: ${line}")
  endif()
  string(APPEND figures "msx-morph-profile.${step}_mean ${CMAKE_MATCH_1}\n"
         "msx-morph-profile.${step}_most ${CMAKE_MATCH_2}\n")
endforeach()
list(JOIN lines "\n  " lines)
vertex_tables_print_figures(
  "MORPH.ROM on a 3.58 MHz MSX2 (openMSX, C-BIOS), a frame of a whole loop:\n  ${lines}\n"
  "${figures}")

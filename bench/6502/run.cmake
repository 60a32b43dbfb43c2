# Prints the 6502's figures for morph_6502.s and for the portable C: cycles
# a coordinate, sim65's count of a timing program's cycles less that of the
# same program without its blends, over the coordinates blended; the frame of
# 357 vertices (1071 coordinates) at 1 MHz, a cycle a microsecond; and the
# floor. The same for a step of morph_walk_6502.s's walk, and the cycles a
# coordinate of its start; and camera_6502.s's cycles a vertex, the call's
# turn's tables among them, those of the tables alone a call, and the floor.
#   cmake -DSIM65=<sim65> -DPROGRAMS=<folder of blend.prg, blend_empty.prg,
#         portable.prg, portable_empty.prg, walk.prg, walk_empty.prg,
#         walk_start_empty.prg>
#         camera.prg, camera_empty.prg, camera_turns.prg>
#         -DPORTABLE_STEP=<the portable C's steps of t> -DFLOOR=<cycles a
#         coordinate> -DWALK_FLOOR=<cycles a coordinate a step>
#         -DCAMERA_FLOOR=<cycles a vertex> -DCAMERA_YAW_STEP=<turns a call>
#         [-DFIGURES=<file>] -P run.cmake
# With FIGURES, writes them there as figures of bench-6502 too
# (cmake/modules/figures.cmake).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/print_figures.cmake)
set(coordinates 1071)
# Each program blends every ordered pair of different tables of the four, at
# t from 1 to 255 in its steps.
set(pairs 12)

function(cycles program result)
  execute_process(COMMAND ${SIM65} -c ${PROGRAMS}/${program}.prg
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT output MATCHES "([0-9]+) cycles")
    message(FATAL_ERROR "sim65 ${PROGRAMS}/${program}.prg did not run (${status}):\n${output}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# VALUE tenths as a number with one decimal.
function(tenths value result)
  math(EXPR whole "${value} / 10")
  math(EXPR tenth "${value} % 10")
  set(${result} "${whole}.${tenth}" PARENT_SCOPE)
endfunction()

# TENTHS of a cycle over FLOOR cycles, as a number with two decimals.
function(ratio tenths floor result)
  math(EXPR ratio "(${tenths} * 10 + ${floor} / 2) / ${floor}")
  math(EXPR ratio_whole "${ratio} / 100")
  math(EXPR ratio_part "${ratio} % 100")
  string(LENGTH "${ratio_part}" digits)
  if(digits EQUAL 1)
    set(ratio_part "0${ratio_part}")
  endif()
  set(${result} "${ratio_whole}.${ratio_part}" PARENT_SCOPE)
endfunction()

# Sets <name>_cycles (tenths of a cycle a coordinate) and <name>_line, for
# BLENDS frames, or where 0, those of every pair at every STEP-th t.
function(figures name label step blends)
  cycles(${name} run)
  cycles(${name}_empty empty)
  if(blends EQUAL 0)
    math(EXPR blends "${pairs} * (254 / ${step} + 1)")
  endif()
  math(EXPR spent "${run} - ${empty}")
  math(EXPR total "${blends} * ${coordinates}")
  math(EXPR per_coordinate "(${spent} * 10 + ${total} / 2) / ${total}")
  math(EXPR frame "(${spent} * 10 + ${blends} * 500) / (${blends} * 1000)")
  tenths(${per_coordinate} per_coordinate_text)
  tenths(${frame} frame_text)
  set(${name}_cycles ${per_coordinate} PARENT_SCOPE)
  set(${name}_text ${per_coordinate_text} PARENT_SCOPE)
  set(${name}_frame ${frame_text} PARENT_SCOPE)
  set(${name}_line "${label}: ${per_coordinate_text} cycles a coordinate, a frame of 357 vertices \
in ${frame_text} ms at 1 MHz" PARENT_SCOPE)
endfunction()

figures(blend 6502 1 0)
figures(portable "6502, the portable C" ${PORTABLE_STEP} 0)
# The walk: every pair from t 0 to 256 by step 1.
math(EXPR walk_steps "${pairs} * 256")
figures(walk "6502, a step of the walk" 1 ${walk_steps})
cycles(walk_empty starts)
cycles(walk_start_empty no_starts)
math(EXPR start_cycles "(${starts} - ${no_starts} + ${pairs} * ${coordinates} / 2) / \
(${pairs} * ${coordinates})")
# The camera: each of the four tables' 357 vertices at every
# CAMERA_YAW_STEP-th turn of the 512.
math(EXPR camera_calls "4 * (512 / ${CAMERA_YAW_STEP})")
cycles(camera camera_run)
cycles(camera_empty camera_empty)
cycles(camera_turns camera_turns)
math(EXPR camera_vertices "${camera_calls} * 357")
math(EXPR camera_tenths "((${camera_run} - ${camera_empty}) * 10 + ${camera_vertices} / 2) / \
${camera_vertices}")
tenths(${camera_tenths} camera_text)
math(EXPR camera_turn "(${camera_turns} - ${camera_empty} + ${camera_calls} / 2) / ${camera_calls}")
ratio(${camera_tenths} ${CAMERA_FLOOR} camera_ratio)
# A frame of 357 vertices at the PC Engine's 7.16 MHz, in tenths of a ms.
math(EXPR camera_frame "(${camera_tenths} * 357 + 3580) / 7160")
tenths(${camera_frame} camera_frame_text)
ratio(${blend_cycles} ${FLOOR} blend_ratio)
ratio(${walk_cycles} ${WALK_FLOOR} walk_ratio)
set(printed "${blend_line}; floor ${FLOOR} cycles a coordinate (${blend_ratio} x the floor)
${portable_line}
${walk_line}; floor ${WALK_FLOOR} cycles a coordinate (${walk_ratio} x the floor)
6502, the start of a walk at t 0 by step 1: ${start_cycles} cycles a coordinate
6502, camera_project: ${camera_text} cycles a vertex of 357 a call, the turn's tables \
${camera_turn} cycles a call among them, a frame in ${camera_frame_text} ms at 7.16 MHz; floor \
${CAMERA_FLOOR} cycles a vertex (${camera_ratio} x the floor)\n")
vertex_tables_print_figures("${printed}" "\
bench-6502.coordinate ${blend_text}\nbench-6502.frame_ms ${blend_frame}\n\
bench-6502.floor ${FLOOR}\nbench-6502.ratio ${blend_ratio}\n\
bench-6502.portable_coordinate ${portable_text}\nbench-6502.portable_frame_ms ${portable_frame}\n\
bench-6502.walk_coordinate ${walk_text}\nbench-6502.walk_frame_ms ${walk_frame}\n\
bench-6502.walk_floor ${WALK_FLOOR}\nbench-6502.walk_ratio ${walk_ratio}\n\
bench-6502.walk_start_coordinate ${start_cycles}\n\
bench-6502.camera_vertex ${camera_text}\nbench-6502.camera_turn ${camera_turn}\n\
bench-6502.camera_frame_ms ${camera_frame_text}\n\
bench-6502.camera_floor ${CAMERA_FLOOR}\nbench-6502.camera_ratio ${camera_ratio}\n")

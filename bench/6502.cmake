# bench-6502: morph_table's cycles a coordinate under sim65, for
# morph_6502.s and for the portable C, morph_walk_next's for morph_6502.s,
# and camera_project's cycles a vertex for camera_6502.s: a timing
# program's cycles less those of the same program without its blends
# (6502/timing.c), its steps (6502/walk_timing.c) or its calls
# (6502/camera_timing.c). The programs are part of every native build, so
# that they keep building.
include(${PROJECT_SOURCE_DIR}/cmake/machines/mos6502.cmake)
if(CMAKE_CROSSCOMPILING OR NOT vertex_tables_mos6502_found)
  add_custom_target(bench-6502 COMMAND ${CMAKE_COMMAND} -E echo
    "6502: skipped, needs ${vertex_tables_mos6502_install} and a native build")
  add_dependencies(bench-small-machines bench-6502)
  return()
endif()

set(bench_6502_dir ${CMAKE_CURRENT_BINARY_DIR}/6502)
set(bench_6502_morph ${PROJECT_SOURCE_DIR}/morph)
set(bench_6502_timing ${CMAKE_CURRENT_SOURCE_DIR}/6502/timing.c)
set(bench_6502_walk_timing ${CMAKE_CURRENT_SOURCE_DIR}/6502/walk_timing.c)
# The portable C takes some 30 times as long: every 16th step will do.
set(bench_6502_portable_step 16)
# Cycles a coordinate that no 6502 code can go below, for morph_table and
# for a step of the walk: docs/measurements.md argues them.
set(bench_6502_floor 73)
set(bench_6502_walk_floor 48)
# And for a vertex of camera_project, its share of the turn's tables made
# once for 357 vertices among them.
set(bench_6502_camera_floor 446)
# Every 8th turn: 64 calls a table.
set(bench_6502_camera_yaw_step 8)

# Builds NAME.prg: timing.c with DEFINES, and morph.c with morph_6502.s, or
# with the portable C where PORTABLE; or with WALK walk_timing.c, and
# morph_walk_6502.s beside morph_6502.s.
set(bench_6502_programs "")
function(bench_6502_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PORTABLE;WALK" "" "DEFINES")
  set(sources ${bench_6502_timing} ${bench_6502_morph}/morph.c)
  if(arg_WALK)
    set(sources ${bench_6502_walk_timing} ${bench_6502_morph}/morph.c)
  endif()
  if(arg_PORTABLE)
    list(APPEND arg_DEFINES MORPH_PORTABLE)
  else()
    list(APPEND sources ${bench_6502_morph}/morph_6502.s)
  endif()
  if(arg_WALK)
    list(APPEND sources ${bench_6502_morph}/morph_walk_6502.s)
  endif()
  vertex_tables_mos6502_add_program(bench_6502_${name} OUTPUT ${bench_6502_dir}/${name}.prg
    SOURCES ${sources} INCLUDES ${bench_6502_morph} ${VERTEX_TABLES_OUTPUT_DIR}
    DEFINES ${arg_DEFINES}
    DEPENDS ${bench_6502_morph}/morph.h ${vertex_tables_outputs} vertex_tables_files)
  set(bench_6502_programs ${bench_6502_programs} bench_6502_${name} PARENT_SCOPE)
endfunction()
bench_6502_program(blend)
bench_6502_program(blend_empty DEFINES EMPTY)
bench_6502_program(portable PORTABLE DEFINES STEP=${bench_6502_portable_step})
bench_6502_program(portable_empty PORTABLE DEFINES STEP=${bench_6502_portable_step} EMPTY)
bench_6502_program(walk WALK)
bench_6502_program(walk_empty WALK DEFINES EMPTY)
bench_6502_program(walk_start_empty WALK DEFINES EMPTY START_EMPTY)

# camera_timing.c with DEFINES, with camera_6502.s, at MORPH.PCE's screen.
include(${PROJECT_SOURCE_DIR}/cmake/modules/camera_tables.cmake)
vertex_tables_camera_tables(bench_6502_camera SCREEN 256 224 CENTRE 128 112 FOCAL 256 293
  MOS6502_SOURCES bench_6502_camera_sources DEFINES bench_6502_camera_defines
  DEPENDS bench_6502_camera_depends)
foreach(variant IN ITEMS "camera" "camera_empty EMPTY" "camera_turns TURNS_ONLY")
  string(REPLACE " " ";" variant ${variant})
  list(POP_FRONT variant name)
  vertex_tables_mos6502_add_program(bench_6502_${name} OUTPUT ${bench_6502_dir}/${name}.prg
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/6502/camera_timing.c ${bench_6502_camera_sources}
    INCLUDES ${PROJECT_SOURCE_DIR}/wireframe ${VERTEX_TABLES_OUTPUT_DIR}
    DEFINES ${bench_6502_camera_defines} YAW_STEP=${bench_6502_camera_yaw_step} ${variant}
    DEPENDS ${bench_6502_camera_depends} ${vertex_tables_outputs} vertex_tables_files)
  list(APPEND bench_6502_programs bench_6502_${name})
endforeach()

set(bench_6502_run -DSIM65=${VERTEX_TABLES_SIM65} -DPROGRAMS=${bench_6502_dir}
    -DPORTABLE_STEP=${bench_6502_portable_step} -DFLOOR=${bench_6502_floor}
    -DWALK_FLOOR=${bench_6502_walk_floor} -DCAMERA_FLOOR=${bench_6502_camera_floor}
    -DCAMERA_YAW_STEP=${bench_6502_camera_yaw_step})
add_custom_target(bench-6502
  COMMAND ${CMAKE_COMMAND} ${bench_6502_run} -P ${CMAKE_CURRENT_SOURCE_DIR}/6502/run.cmake
  DEPENDS ${bench_6502_programs}
  USES_TERMINAL
  VERBATIM)
list(TRANSFORM bench_6502_programs REPLACE "^bench_6502_(.*)" "${bench_6502_dir}/\\1.prg"
     OUTPUT_VARIABLE bench_6502_files)
vertex_tables_add_figures(bench-6502 SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/6502/run.cmake
  ARGS ${bench_6502_run} DEPENDS ${bench_6502_programs} ${bench_6502_files})
add_dependencies(bench-small-machines bench-6502)

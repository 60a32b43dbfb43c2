# The Z80's part of the small machines' benchmark, bench-z80: one frame of
# morph_table built with SDCC, with morph_z80.s and with morph.c's portable
# C, and the frame's vertices through camera_project, with camera_z80.s and
# with camera.c's portable C, their T-states counted by sz80. Included from
# this folder's CMakeLists.txt.
include(${PROJECT_SOURCE_DIR}/cmake/machines/z80.cmake)
if(NOT vertex_tables_z80_found)
  add_custom_target(bench-z80
    COMMAND ${CMAKE_COMMAND} -E echo "z80: skipped, needs ${vertex_tables_z80_install}")
  add_dependencies(bench-small-machines bench-z80)
  return()
endif()

# morph_z80.s goes last, as the morph checks link it (tests/morph/z80.cmake).
set(z80_bench_dir ${CMAKE_CURRENT_BINARY_DIR}/z80)
set(z80_bench_source ${CMAKE_CURRENT_SOURCE_DIR}/z80/bench.c)
set(z80_morph ${PROJECT_SOURCE_DIR}/morph)
set(z80_bench_programs "")
foreach(name IN ITEMS bench bench_portable)
  set(sources ${z80_bench_source} ${z80_morph}/morph.c ${z80_morph}/morph_walk_z80.s
              ${z80_morph}/morph_z80.s)
  set(defines "")
  if(name STREQUAL "bench_portable")
    set(sources ${z80_bench_source} ${z80_morph}/morph.c ${z80_morph}/morph_walk.c)
    set(defines MORPH_PORTABLE)
  endif()
  set(program ${z80_bench_dir}/${name}.ihx)
  vertex_tables_z80_add_program(bench_z80_${name} OUTPUT ${program} SOURCES ${sources}
    INCLUDES ${z80_morph} ${VERTEX_TABLES_OUTPUT_DIR} DEFINES ${defines}
    DEPENDS ${z80_morph}/morph.h ${vertex_tables_outputs} vertex_tables_files)
  list(APPEND z80_bench_programs ${program})
endforeach()
# The camera at MORPH.ROM's screen.
include(${PROJECT_SOURCE_DIR}/cmake/modules/camera_tables.cmake)
vertex_tables_camera_tables(bench_z80_camera_screen SCREEN 256 212 CENTRE 128 106 FOCAL 256 290
  Z80_SOURCES z80_camera INCLUDES z80_camera_includes DEFINES z80_camera_defines
  DEPENDS z80_camera_depends)
set(z80_camera_programs "")
foreach(name IN ITEMS camera camera_portable)
  set(defines ${z80_camera_defines})
  set(camera ${z80_camera})
  if(name STREQUAL "camera_portable")
    list(APPEND defines CAMERA_PORTABLE)
    list(FILTER camera EXCLUDE REGEX "[.]s$")
  endif()
  set(program ${z80_bench_dir}/${name}.ihx)
  vertex_tables_z80_add_program(bench_z80_${name} OUTPUT ${program}
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/z80/camera_bench.c ${camera} ${z80_morph}/morph.c
            ${z80_morph}/morph_z80.s
    INCLUDES ${z80_camera_includes} ${z80_morph} ${VERTEX_TABLES_OUTPUT_DIR} DEFINES ${defines}
    DEPENDS ${z80_camera_depends} ${z80_morph}/morph.h ${CMAKE_CURRENT_SOURCE_DIR}/z80/camera_bench.c
            ${vertex_tables_outputs} vertex_tables_files)
  list(APPEND z80_camera_programs ${program})
endforeach()
list(JOIN z80_bench_programs "$<SEMICOLON>" programs)
list(JOIN z80_camera_programs "$<SEMICOLON>" camera_programs)
set(z80_bench_run -DSZ80=${VERTEX_TABLES_SZ80} -DPROGRAMS=${programs}
                  -DCAMERA_PROGRAMS=${camera_programs})
add_custom_target(bench-z80
  COMMAND ${CMAKE_COMMAND} ${z80_bench_run} -DWORK_DIR=${z80_bench_dir}/run
          -P ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  DEPENDS bench_z80_bench bench_z80_bench_portable bench_z80_camera bench_z80_camera_portable
          ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  USES_TERMINAL
  VERBATIM)
vertex_tables_add_figures(bench-z80 SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  ARGS ${z80_bench_run} -DWORK_DIR=${z80_bench_dir}/figures
  DEPENDS bench_z80_bench bench_z80_bench_portable bench_z80_camera bench_z80_camera_portable
          ${z80_bench_programs} ${z80_camera_programs})
add_dependencies(bench-z80 vertex_tables_files)
add_dependencies(bench-small-machines bench-z80)

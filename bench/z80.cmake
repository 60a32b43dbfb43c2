# The Z80's part of the small machines' benchmark, bench-z80: one frame of
# morph_table built with SDCC, with morph_z80.s and with morph.c's portable
# C, its T-states counted by sz80. Included from this folder's CMakeLists.txt.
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
list(JOIN z80_bench_programs "$<SEMICOLON>" programs)
set(z80_bench_run -DSZ80=${VERTEX_TABLES_SZ80} -DPROGRAMS=${programs})
add_custom_target(bench-z80
  COMMAND ${CMAKE_COMMAND} ${z80_bench_run} -DWORK_DIR=${z80_bench_dir}/run
          -P ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  DEPENDS bench_z80_bench bench_z80_bench_portable ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  USES_TERMINAL
  VERBATIM)
vertex_tables_add_figures(bench-z80 SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/z80/run_bench.cmake
  ARGS ${z80_bench_run} -DWORK_DIR=${z80_bench_dir}/figures
  DEPENDS bench_z80_bench bench_z80_bench_portable ${z80_bench_programs})
add_dependencies(bench-z80 vertex_tables_files)
add_dependencies(bench-small-machines bench-z80)

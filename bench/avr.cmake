# bench-avr: the cycles of vertexTablesMorph on an Arduino Uno, the sketch
# bench/avr/BenchMorph built as a user builds one and run under simavr,
# beside the floor that bench/avr/report.cmake argues.
if(NOT TARGET arduino-library)
  return()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/machines/uno.cmake)
set(bench_avr_dir ${CMAKE_CURRENT_BINARY_DIR}/avr)
set(bench_avr_sketch ${CMAKE_CURRENT_SOURCE_DIR}/avr/BenchMorph)
vertex_tables_uno_add_sketches(bench_avr_program ${bench_avr_dir} SKETCHES ${bench_avr_sketch}
  DEPENDS ${bench_avr_sketch}/BenchMorph.ino)
if(TARGET bench_avr_program AND VERTEX_TABLES_SIMAVR)
  set(bench_avr_run -DSIMAVR=${VERTEX_TABLES_SIMAVR}
      -DPROGRAM=${bench_avr_dir}/BenchMorph/BenchMorph.elf)
  add_custom_target(bench-avr
    COMMAND ${CMAKE_COMMAND} ${bench_avr_run} -P ${CMAKE_CURRENT_SOURCE_DIR}/avr/report.cmake
    DEPENDS bench_avr_program
    USES_TERMINAL
    VERBATIM)
  vertex_tables_add_figures(bench-avr SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/avr/report.cmake
    ARGS ${bench_avr_run} DEPENDS bench_avr_program ${bench_avr_dir}/BenchMorph/BenchMorph.elf)
else()
  add_custom_target(bench-avr
    COMMAND ${CMAKE_COMMAND} -E echo "bench-avr needs ${vertex_tables_uno_install}"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
add_dependencies(bench-small-machines bench-avr)

# bench-uno-display: the time of each part of MorphDisplay's frames on an
# Arduino Uno, slowest and mean over a whole loop, with the bus counted at
# 400 kHz, beside the floor: the sketch built with each part marked in
# GPIOR0 (the frame's by pages_frame.c, the sending's by oled.c) and run under simavr by tests/uno-display/display_harness.c, which
# also holds every frame against its native drawing.
if(NOT TARGET arduino-library OR NOT TARGET vertex_tables_small_screen)
  return()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/machines/uno.cmake)
vertex_tables_uno_add_display_harness(bench_display_harness)
set(bench_display_dir ${CMAKE_CURRENT_BINARY_DIR}/uno_display)
vertex_tables_uno_add_sketches(bench_display_program ${bench_display_dir}
  SKETCHES ${bench_display_dir}/libraries/VertexTables/examples/MorphDisplay
  CPPFLAGS -DPAGES_FRAME_MARK_PARTS)
if(TARGET bench_display_program AND TARGET bench_display_harness)
  set(bench_display_run -DHARNESS=$<TARGET_FILE:bench_display_harness>
      -DPROGRAM=${bench_display_dir}/MorphDisplay/MorphDisplay.elf)
  add_custom_target(bench-uno-display
    COMMAND ${CMAKE_COMMAND} ${bench_display_run}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/uno_display/report.cmake
    DEPENDS bench_display_harness bench_display_program
    COMMENT "Timing MorphDisplay's frames of a whole loop under simavr"
    USES_TERMINAL
    VERBATIM)
  vertex_tables_add_figures(bench-uno-display
    SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/uno_display/report.cmake ARGS ${bench_display_run}
    DEPENDS bench_display_harness bench_display_program
            ${bench_display_dir}/MorphDisplay/MorphDisplay.elf)
else()
  add_custom_target(bench-uno-display
    COMMAND ${CMAKE_COMMAND} -E echo "bench-uno-display needs ${vertex_tables_uno_install}"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
add_dependencies(bench-small-machines bench-uno-display)

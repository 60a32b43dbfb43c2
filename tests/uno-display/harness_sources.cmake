# The display harness's sources, for the tests' build of it and the bench's.
set(vertex_tables_display_harness_sources
    ${CMAKE_CURRENT_LIST_DIR}/display_harness.c ${CMAKE_CURRENT_LIST_DIR}/real_bus.c
    ${CMAKE_CURRENT_LIST_DIR}/ssd1306_model.c)

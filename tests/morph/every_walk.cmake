# morph.<machine>.every_walk.<run>: the walk of morph.h against morph_table
# at each t it reaches (every_walk.c), each ordered pair of tables a run, and
# the runs limits and counts; natively, morph_walk.c's walk, and on the 6502
# morph_walk_6502.s's under sim65. One run a test, so that the runs go side by side; each must
# print its closing line. Included from this folder's CMakeLists.txt, after
# every_blend.cmake.
set(every_walk_runs ${every_pair} limits:- counts:-)
set(every_walk_depends ${check_dir}/every_walk.c ${check_dir}/every_blend.h ${check_depends})

add_executable(morph_every_walk_native ${check_dir}/every_walk.c ${morph_dir}/morph.c
                                       ${morph_dir}/morph_walk.c)
target_include_directories(morph_every_walk_native PRIVATE ${morph_dir} ${check_dir})
target_link_libraries(morph_every_walk_native PRIVATE vertex_tables::headers)
vertex_tables_c89(morph_every_walk_native)

set(every_walk_6502 ${CMAKE_CURRENT_BINARY_DIR}/every_walk.prg)
vertex_tables_mos6502_add_program(morph_every_walk_6502 OUTPUT ${every_walk_6502}
  SOURCES ${check_dir}/every_walk.c ${morph_dir}/morph_6502.s ${morph_dir}/morph_walk_6502.s
  INCLUDES ${check_includes} DEPENDS ${every_walk_depends})

foreach(run IN LISTS every_walk_runs)
  string(REPLACE ":" ";" words ${run})
  list(GET words 0 first)
  list(GET words 1 second)
  if(second STREQUAL "-")
    set(name ${first})
    set(title ${first})
  else()
    set(name ${first}.${second})
    set(title "${first} to ${second}")
  endif()
  string(REPLACE "." "_" file ${name})
  set(expected ${expected_dir}/every_walk_${file}.txt)
  file(CONFIGURE OUTPUT ${expected} CONTENT "${title}: every walk compared, 0 differ\n")
  vertex_tables_machine_add_test(morph.native.every_walk.${name}
    PROGRAM $<TARGET_FILE:morph_every_walk_native> ARGUMENTS ${first} ${second}
    EXPECTED ${expected})
  vertex_tables_mos6502_add_test(morph.6502.every_walk.${name} PROGRAM ${every_walk_6502}
    ARGUMENTS ${first} ${second} EXPECTED ${expected})
endforeach()
if(TARGET morph_every_walk_6502)
  vertex_tables_add_size_figures(size-6502-walk
    CA65 morph_walk_6502 ${CMAKE_CURRENT_BINARY_DIR}/morph_every_walk_6502/morph_walk_6502.o
    DEPENDS morph_every_walk_6502 ${every_walk_6502})
endif()

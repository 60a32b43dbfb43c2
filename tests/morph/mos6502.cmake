# The 6502's own code, morph_6502.s, beside the portable C it must match:
# morph.6502.portable, the morph check with the portable C that cc65 takes
# with MORPH_PORTABLE; morph.6502.every_blend.*, morph_6502.s against the
# portable blend, built into the same program under other names, for every
# blend of the tables (every_blend_6502.c), one run for each table so that the
# runs go side by side: each some 4 billion cycles, about 12 s of sim65.
set(portable_program ${CMAKE_CURRENT_BINARY_DIR}/morph_check_portable.prg)
set(portable_object ${CMAKE_CURRENT_BINARY_DIR}/mos6502/morph_portable.o)
set(check_objects ${mos6502_objects})
list(FILTER check_objects EXCLUDE REGEX "/morph(_6502)?\\.o$")
set(portable_compile "")
vertex_tables_cc65_compile(portable_compile ${morph_dir}/morph.c ${portable_object}
                           ${mos6502_options} -DMORPH_PORTABLE ${check_includes})
morph_add_program(morph_check_6502_portable ${portable_program} NEEDS ${mos6502_needs}
  MAIN ${all_tables}
  COMMANDS ${portable_compile}
           COMMAND ${VERTEX_TABLES_CL65} -t sim6502 -o ${portable_program} ${portable_object}
                   ${check_objects}
  COMMENT "Building the morph check of the portable C for the 6502 with cc65")
if(TARGET morph_check_6502_portable)
  # The check's other objects are those of morph.6502's program.
  add_dependencies(morph_check_6502_portable morph_check_6502)
endif()
morph_add_check(6502.portable MACHINE 6502 PROGRAM ${portable_program}
  RUNNER ${VERTEX_TABLES_SIM65} NEEDS ${mos6502_needs} INSTALL "cc65"
  EXPECTED ${tables} ${pairs} limits)

set(every_blend_program ${CMAKE_CURRENT_BINARY_DIR}/every_blend.prg)
set(every_blend_objects ${CMAKE_CURRENT_BINARY_DIR}/every_blend_6502)
set(every_blend_compile COMMAND ${CMAKE_COMMAND} -E make_directory ${every_blend_objects})
vertex_tables_cc65_compile(every_blend_compile ${check_dir}/every_blend_6502.c
                           ${every_blend_objects}/every_blend.o ${mos6502_options} ${check_includes})
vertex_tables_cc65_compile(every_blend_compile ${check_dir}/reference_blend.c
                           ${every_blend_objects}/portable.o ${mos6502_options} ${check_includes})
vertex_tables_cc65_compile(every_blend_compile ${morph_dir}/morph_6502.s
                           ${every_blend_objects}/morph_6502.o -t sim6502)
morph_add_program(morph_every_blend_6502 ${every_blend_program} NEEDS ${mos6502_needs}
  MAIN ${check_dir}/every_blend_6502.c ${check_dir}/reference_blend.c ${morph_dir}/morph_6502.s
  COMMANDS
    ${every_blend_compile}
    COMMAND ${VERTEX_TABLES_CL65} -t sim6502 -o ${every_blend_program}
            ${every_blend_objects}/every_blend.o ${every_blend_objects}/portable.o
            ${every_blend_objects}/morph_6502.o
  COMMENT "Building the every-blend check for the 6502 with cc65")

# The blends each run compares: a table with each of the other three, at the
# 257 steps, over 1071 coordinates; each of 16 values with each, and 671
# differences, at the 257 steps; the counts' runs, at 3 places and 5 steps,
# and one blend in place.
math(EXPR every_table "3 * 257 * 1071")
math(EXPR every_limit "16 * 16 * 257")
math(EXPR every_byte "671 * 257")
math(EXPR every_count "(0 + 1 + 2 + 127 + 128 + 129 + 255 + 256 + 257 + 1000) * 3 * 5 + 1071")
foreach(run IN LISTS tables ITEMS limits bytes counts)
  if(run STREQUAL "limits")
    set(blends ${every_limit})
  elseif(run STREQUAL "bytes")
    set(blends ${every_byte})
  elseif(run STREQUAL "counts")
    set(blends ${every_count})
  else()
    set(blends ${every_table})
  endif()
  file(CONFIGURE OUTPUT ${expected_dir}/every_blend_${run}.txt
       CONTENT "${run}: ${blends} blends compared, 0 differ\n")
  vertex_tables_add_test_needing(morph.6502.every_blend.${run}
    NEEDS ${mos6502_needs} INSTALL "cc65"
    COMMAND ${CMAKE_COMMAND} -DMACHINE=6502 -DPROGRAM=${every_blend_program}
            -DRUNNER=${VERTEX_TABLES_SIM65} -DARGUMENTS=${run} -DEXPECTED_DIR=${expected_dir}
            -DEXPECTED=every_blend_${run} -P ${check_dir}/run_check.cmake)
  set_tests_properties(morph.6502.every_blend.${run} PROPERTIES TIMEOUT 120)
endforeach()

# The Z80 with SDCC, a compiler whose int has 16 bits, run under sz80
# (ucsim's Z80 simulator, Debian's sdcc-ucsim): the morph check and the
# blend's cases, each with the blend SDCC takes from morph/ (morph.c and
# morph_z80.s) and with morph.c's portable C; every_blend.cmake's programs
# are built by morph_add_z80_program too. Included from this folder's
# CMakeLists.txt.
include(${PROJECT_SOURCE_DIR}/cmake/machines/z80.cmake)

# Builds z80/NAME.ihx from SOURCES, the blend and the sz80 output, with
# morph_z80.s (and, where WALK is given, morph_walk_z80.s) or, where PORTABLE
# is given, morph.c's portable C (and morph_walk.c's, where WALK is given). morph_z80.s is linked last, so that the
# other objects' data come first and its table of products does not start on
# a page boundary, which its code must find.
function(morph_add_z80_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PORTABLE;WALK" "" "SOURCES;DEFINES")
  set(blend ${morph_dir}/morph.c ${morph_dir}/morph_z80.s)
  if(arg_WALK)
    set(blend ${morph_dir}/morph.c ${morph_dir}/morph_walk_z80.s ${morph_dir}/morph_z80.s)
  endif()
  if(arg_PORTABLE)
    set(blend ${morph_dir}/morph.c)
    if(arg_WALK)
      list(APPEND blend ${morph_dir}/morph_walk.c)
    endif()
    list(APPEND arg_DEFINES MORPH_PORTABLE)
  endif()
  vertex_tables_z80_add_program(morph_z80_${name} OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/z80/${name}.ihx
    SOURCES ${arg_SOURCES} ${check_dir}/z80_output.c ${blend}
    INCLUDES ${check_includes} DEFINES ${arg_DEFINES} DEPENDS ${check_depends})
endfunction()

# The blend's cases, natively too, which shows the expected lines right
# where the compiler is.
set(cases_expected ${expected_dir}/cases.txt)
add_custom_command(
  OUTPUT ${cases_expected}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${check_dir}/blend_cases.c -DOUTPUT=${cases_expected}
          -P ${check_dir}/blend_cases.cmake
  DEPENDS ${check_dir}/blend_cases.c ${check_dir}/blend_cases.cmake
  COMMENT "Computing the blend's cases"
  VERBATIM)
add_custom_target(morph_cases_expected ALL DEPENDS ${cases_expected})
add_executable(morph_cases_native blend_cases.c ${morph_dir}/morph.c)
target_include_directories(morph_cases_native PRIVATE ${morph_dir})
vertex_tables_c89(morph_cases_native)
vertex_tables_machine_add_test(morph.native.cases PROGRAM $<TARGET_FILE:morph_cases_native>
  EXPECTED ${cases_expected})

set(z80_dir ${CMAKE_CURRENT_BINARY_DIR}/z80)
foreach(suffix IN ITEMS "" _portable)
  set(portable "")
  if(suffix)
    set(portable PORTABLE)
  endif()
  string(REPLACE "_" "." test_suffix "${suffix}")
  morph_add_z80_program(check${suffix} ${portable}
    SOURCES ${morph_check_dir}/morph_check.c ${check_dir}/check_output.c ${ram_sources})
  vertex_tables_z80_add_test(morph.z80${test_suffix} PROGRAM ${z80_dir}/check${suffix}.ihx
    EXPECTED ${every_check})
  morph_add_z80_program(cases${suffix} ${portable} SOURCES ${check_dir}/blend_cases.c)
  vertex_tables_z80_add_test(morph.z80${test_suffix}.cases PROGRAM ${z80_dir}/cases${suffix}.ihx
    EXPECTED ${cases_expected})
endforeach()
if(TARGET morph_z80_check)
  vertex_tables_add_size_figures(size-z80 SDCC check ${z80_dir}/check.map
    SDCC morph_z80 ${CMAKE_CURRENT_BINARY_DIR}/morph_z80_check/morph_z80.rel
    DEPENDS morph_z80_check ${z80_dir}/check.ihx)
endif()

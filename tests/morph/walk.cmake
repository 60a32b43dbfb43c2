# morph.<machine>.walk.<run>: the walk (morph_walk_start, morph_walk_next)
# against morph_blend by walk_check.c: natively, every run, the portable
# walk compared there; on the Z80, the runs its time allows, morph_walk_z80.s
# (and, morph.z80.portable.walk, the portable walk where int has 16 bits)
# printing digests that the program built natively with WALK_REFERENCE prints
# from morph_blend. Included from this folder's CMakeLists.txt, after
# z80.cmake.
set(walk_runs tables steps starts eights)
set(walk_z80_runs steps starts eights)

foreach(digests IN ITEMS "" _digests)
  set(target morph_walk_native${digests})
  add_executable(${target} ${check_dir}/walk_check.c ${check_dir}/reference_blend.c
                           ${morph_dir}/morph.c ${morph_dir}/morph_walk.c)
  target_include_directories(${target} PRIVATE ${morph_dir})
  target_link_libraries(${target} PRIVATE vertex_tables::headers)
  vertex_tables_c89(${target})
endforeach()
target_compile_definitions(morph_walk_native_digests PRIVATE WALK_DIGEST WALK_REFERENCE)

foreach(run IN LISTS walk_runs)
  set(expected ${expected_dir}/walk_${run}.txt)
  file(CONFIGURE OUTPUT ${expected} CONTENT "${run}: every walk compared, 0 differ\n")
  vertex_tables_machine_add_test(morph.native.walk.${run} PROGRAM $<TARGET_FILE:morph_walk_native>
    ARGUMENTS ${run} EXPECTED ${expected})
endforeach()

foreach(run IN LISTS walk_z80_runs)
  morph_add_z80_program(walk_${run} WALK SOURCES ${check_dir}/walk_check.c
    DEFINES WALK_RUN=${run} WALK_DIGEST)
  vertex_tables_z80_add_test(morph.z80.walk.${run} PROGRAM ${z80_dir}/walk_${run}.ihx
    REFERENCE $<TARGET_FILE:morph_walk_native_digests> ${run})
endforeach()
morph_add_z80_program(walk_portable_eights PORTABLE WALK SOURCES ${check_dir}/walk_check.c
  DEFINES WALK_RUN=eights WALK_DIGEST)
vertex_tables_z80_add_test(morph.z80.portable.walk.eights
  PROGRAM ${z80_dir}/walk_portable_eights.ihx
  REFERENCE $<TARGET_FILE:morph_walk_native_digests> eights)

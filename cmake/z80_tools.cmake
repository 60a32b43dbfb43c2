# The build machine's tools for the Z80, for the morph checks and the
# benchmark alike: SDCC with its assembler sdasz80, and sz80, ucsim's Z80
# simulator, which runs what they make. A run under sz80 NEEDS z80_needs, and
# the packages z80_install.
find_program(VERTEX_TABLES_SDCC sdcc)
find_program(VERTEX_TABLES_SDASZ80 sdasz80)
find_program(VERTEX_TABLES_SZ80 sz80)
set(z80_needs VERTEX_TABLES_SDCC VERTEX_TABLES_SDASZ80 VERTEX_TABLES_SZ80)
set(z80_install "sdcc and sdcc-ucsim")

# Sets VARIABLE to the COMMAND lines that build the Intel hex file PROGRAM
# with SDCC (C89, warnings errors where the build's are) from SOURCES and the
# blend of morph/, each compiled into the folder DIR with the OPTIONS given:
# morph.c with morph_z80.s, or morph.c's portable C where PORTABLE is given.
# morph_z80.s is linked last, so that the other objects' data come first and
# its table of products does not start on a page boundary, which its code
# must find.
function(vertex_tables_z80_commands variable program)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PORTABLE" "DIR" "SOURCES;OPTIONS")
  set(morph ${PROJECT_SOURCE_DIR}/morph)
  set(options -mz80 --std-c89 -I${morph} ${arg_OPTIONS})
  if(CMAKE_COMPILE_WARNING_AS_ERROR)
    list(APPEND options --Werror)
  endif()
  if(arg_PORTABLE)
    list(APPEND options -DMORPH_PORTABLE)
  endif()
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_DIR})
  set(objects "")
  foreach(source IN LISTS arg_SOURCES ITEMS ${morph}/morph.c)
    get_filename_component(object ${source} NAME_WE)
    list(APPEND commands COMMAND ${VERTEX_TABLES_SDCC} ${options} -c -o ${arg_DIR}/${object}.rel
                                 ${source})
    list(APPEND objects ${arg_DIR}/${object}.rel)
  endforeach()
  if(NOT arg_PORTABLE)
    list(APPEND commands COMMAND ${VERTEX_TABLES_SDASZ80} -plosgff ${arg_DIR}/morph_z80.rel
                                 ${morph}/morph_z80.s)
    list(APPEND objects ${arg_DIR}/morph_z80.rel)
  endif()
  list(APPEND commands COMMAND ${VERTEX_TABLES_SDCC} -mz80 -o ${program} ${objects})
  set(${variable} ${commands} PARENT_SCOPE)
endfunction()

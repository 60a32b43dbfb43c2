# The Z80: SDCC, a compiler whose int has 16 bits, with its assembler
# sdasz80, builds Intel hex files that sz80, ucsim's Z80 simulator, runs.
#
#   vertex_tables_z80_add_program(<target> OUTPUT <file.ihx> SOURCES <file>...
#       [INCLUDES <folder>...] [DEFINES <name[=value]>...] [DEPENDS <file or target>...])
#       builds OUTPUT from the C and assembly SOURCES, each compiled into the
#       folder <target> of this build folder and linked in the order given,
#       as target <target> of every build, where SDCC was found.
#   vertex_tables_z80_add_test(<test> PROGRAM <file.ihx>
#       EXPECTED <file>... | REFERENCE <program> [TIMEOUT <s>])
#       runs PROGRAM under sz80, which must print the EXPECTED lines or what
#       the build machine's REFERENCE program prints.
include_guard(DIRECTORY)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/small_machines.cmake)

find_program(VERTEX_TABLES_SDCC sdcc)
find_program(VERTEX_TABLES_SDASZ80 sdasz80)
find_program(VERTEX_TABLES_SDCPP sdcpp)
find_program(VERTEX_TABLES_SZ80 sz80)
set(vertex_tables_z80_needs VERTEX_TABLES_SDCC VERTEX_TABLES_SDASZ80 VERTEX_TABLES_SDCPP
    VERTEX_TABLES_SZ80)
vertex_tables_machine_found(vertex_tables_z80_found ${vertex_tables_z80_needs})
vertex_tables_machine_install(vertex_tables_z80_install z80)

set(vertex_tables_z80_options -mz80 --std-c89)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  list(APPEND vertex_tables_z80_options --Werror)
endif()

function(vertex_tables_z80_add_program target)
  if(vertex_tables_z80_found)
    vertex_tables_machine_add_program(${target} z80 ${ARGN})
  endif()
endfunction()

function(vertex_tables_z80_compile variable source object)
  if(source MATCHES "[.]c$")
    list(APPEND ${variable} COMMAND ${VERTEX_TABLES_SDCC} ${vertex_tables_z80_options} ${ARGN} -c
                            -o ${object}.rel ${source})
  else()
    # Through SDCC's preprocessor first, with the program's macros, for the
    # code a macro chooses (camera_z80.s's CAMERA_Z80_BETWEEN); -w, as a
    # comment's apostrophe is no C character constant.
    list(APPEND ${variable} COMMAND ${VERTEX_TABLES_SDCPP} -P -w ${ARGN} ${source} -o ${object}.s
                            COMMAND ${VERTEX_TABLES_SDASZ80} -plosgff ${object}.rel ${object}.s)
  endif()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

function(vertex_tables_z80_link variable output)
  list(TRANSFORM ARGN APPEND .rel)
  list(APPEND ${variable} COMMAND ${VERTEX_TABLES_SDCC} -mz80 -o ${output} ${ARGN})
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

function(vertex_tables_z80_add_test name)
  vertex_tables_machine_add_test(${name} RUN ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/z80_run.cmake
    RUNNER ${VERTEX_TABLES_SZ80} NEEDS ${vertex_tables_z80_needs}
    INSTALL ${vertex_tables_z80_install} ${ARGN})
endfunction()

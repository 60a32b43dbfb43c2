# The PC Engine: HuCards of HuC6280 code built by cc65 (the 65C02's compiler,
# with ca65's HuC6280 instructions) with a start-up and linker configuration
# of the program's own, run under mednafen, which needs no BIOS, with no
# window and no sound, its frames recorded raw and read back by ffmpeg.
#
#   vertex_tables_pce_add_program(<target> OUTPUT <file.pce> CONFIG <file.cfg>
#       SOURCES <file>... [INCLUDES <folder>...] [DEFINES <name[=value]>...]
#       [DEPENDS <file or target>...])
#       builds the HuCard OUTPUT from the C and assembly SOURCES, linked by
#       ld65 with CONFIG and cc65's pce library, as target <target> of every
#       build, where cc65 was found.
#   vertex_tables_pce_add_test(<test> PROGRAM <file.pce> SCRIPT <file.cmake>
#       [ARGUMENTS <name=value>...] [TIMEOUT <s>])
#       test <test>: cmake -P SCRIPT with the ARGUMENTS, a work folder of its
#       own (WORK_DIR), FFMPEG and PCE_RECORD, the -P script that records
#       PROGRAM's first frames under mednafen (pce_record.cmake says how);
#       skipped, saying what to install, where cc65, mednafen or ffmpeg is
#       missing.
# vertex_tables_pce_found says whether the tools were found, and
# vertex_tables_pce_run_arguments holds the -D arguments a target gives
# pce_record.cmake for them.
include_guard(DIRECTORY)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/small_machines.cmake)

find_program(VERTEX_TABLES_CL65 cl65)
find_program(VERTEX_TABLES_LD65 ld65)
find_program(VERTEX_TABLES_MEDNAFEN mednafen PATHS /usr/games)
find_program(VERTEX_TABLES_FFMPEG ffmpeg)
set(vertex_tables_pce_build_needs VERTEX_TABLES_CL65 VERTEX_TABLES_LD65)
set(vertex_tables_pce_needs ${vertex_tables_pce_build_needs} VERTEX_TABLES_MEDNAFEN
    VERTEX_TABLES_FFMPEG)
vertex_tables_machine_found(vertex_tables_pce_can_build ${vertex_tables_pce_build_needs})
vertex_tables_machine_found(vertex_tables_pce_found ${vertex_tables_pce_needs})
vertex_tables_machine_install(vertex_tables_pce_install pce)

set(vertex_tables_pce_record ${CMAKE_CURRENT_LIST_DIR}/pce_record.cmake)
set(vertex_tables_pce_run_arguments -DMEDNAFEN=${VERTEX_TABLES_MEDNAFEN}
    -DFFMPEG=${VERTEX_TABLES_FFMPEG} -DPCE_RECORD=${vertex_tables_pce_record})

# cc65 gives every warning it has unless told not to; its pce target knows
# the HuC6280's instructions.
set(vertex_tables_pce_options -t pce -Oirs --standard c89)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  list(APPEND vertex_tables_pce_options -W +error)
endif()

# C is compiled to assembly in the build tree, then assembled there: cl65
# writes its objects beside the sources unless told.
function(vertex_tables_pce_compile variable source object)
  if(source MATCHES "[.]c$")
    list(APPEND ${variable}
         COMMAND ${VERTEX_TABLES_CL65} ${vertex_tables_pce_options} ${ARGN} -S -o ${object}.s
                 ${source}
         COMMAND ${VERTEX_TABLES_CL65} -t pce -c -o ${object}.o ${object}.s)
  else()
    list(APPEND ${variable} COMMAND ${VERTEX_TABLES_CL65} -t pce -c ${ARGN} -o ${object}.o ${source})
  endif()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

# The program's own start-up and configuration; cc65's start-up for the
# pce target does not link into this HuCard. vertex_tables_pce_config
# is set by vertex_tables_pce_add_program.
function(vertex_tables_pce_link variable output)
  list(TRANSFORM ARGN APPEND .o)
  list(APPEND ${variable}
       COMMAND ${VERTEX_TABLES_LD65} -C ${vertex_tables_pce_config} -m ${output}.map -o ${output}
               ${ARGN} pce.lib)
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

function(vertex_tables_pce_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CONFIG" "DEPENDS")
  if(vertex_tables_pce_can_build)
    set(vertex_tables_pce_config ${arg_CONFIG})
    vertex_tables_machine_add_program(${target} pce ${arg_UNPARSED_ARGUMENTS}
                                      DEPENDS ${arg_DEPENDS} ${arg_CONFIG})
  endif()
endfunction()

function(vertex_tables_pce_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;SCRIPT;TIMEOUT" "ARGUMENTS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  list(TRANSFORM arg_ARGUMENTS PREPEND -D)
  vertex_tables_machine_add_script_test(${name} SCRIPT ${arg_SCRIPT} PROGRAM ${arg_PROGRAM}
    TIMEOUT ${arg_TIMEOUT} NEEDS ${vertex_tables_pce_needs} INSTALL ${vertex_tables_pce_install}
    ARGUMENTS ${vertex_tables_pce_run_arguments} ${arg_ARGUMENTS})
endfunction()

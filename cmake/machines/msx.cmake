# The MSX2: 32 KiB cartridges of Z80 code built by the z80 module's SDCC,
# run under openMSX on a C-BIOS MSX2 (the free BIOS of Debian's cbios), with
# no window and no sound, each run in a folder of its own that it takes as
# its home, so that openMSX keeps its settings and SRAM there.
#
#   vertex_tables_msx_add_program(<target> OUTPUT <file.rom> SOURCES <file>...
#       [INCLUDES <folder>...] [DEFINES <name[=value]>...] [DEPENDS <file or target>...])
#       builds the cartridge OUTPUT, 0x4000 to 0xBFFF, from the SOURCES, the
#       first of them its start-up with the header at 0x4000, its data at
#       0xC000, as target <target> of every build, where SDCC was found.
#   vertex_tables_msx_add_test(<test> PROGRAM <file.rom> SCRIPT <file.cmake>
#       [ARGUMENTS <name=value>...] [TIMEOUT <s>])
#       test <test>: cmake -P SCRIPT with the ARGUMENTS, a work folder of its
#       own (WORK_DIR) and MSX_RUN, the -P script that runs PROGRAM under
#       openMSX with a Tcl script (msx_run.cmake says how); skipped, saying
#       what to install, where openMSX, C-BIOS or ImageMagick is missing.
# vertex_tables_msx_found says whether the tools were found, and
# vertex_tables_msx_run_arguments holds the -D arguments a target gives
# msx_run.cmake for them.
include_guard(DIRECTORY)
include(${CMAKE_CURRENT_LIST_DIR}/z80.cmake)

find_program(VERTEX_TABLES_MAKEBIN makebin)
find_program(VERTEX_TABLES_OPENMSX openmsx)
# openMSX's machine C-BIOS_MSX2 is cbios's, with its ROMs in openMSX's
# share folder.
find_file(VERTEX_TABLES_CBIOS_MSX2 cbios_main_msx2.rom PATHS /usr/share/cbios
          /usr/share/openmsx/systemroms NO_DEFAULT_PATH)
# ImageMagick's convert, not a program of that name before it on PATH.
find_program(VERTEX_TABLES_MAGICK_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VERTEX_TABLES_MAGICK_CONVERT convert)
find_program(VERTEX_TABLES_MAGICK_COMPARE compare PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VERTEX_TABLES_MAGICK_COMPARE compare)
set(vertex_tables_msx_build_needs VERTEX_TABLES_SDCC VERTEX_TABLES_SDASZ80 VERTEX_TABLES_MAKEBIN)
set(vertex_tables_msx_needs ${vertex_tables_msx_build_needs} VERTEX_TABLES_OPENMSX
    VERTEX_TABLES_CBIOS_MSX2 VERTEX_TABLES_MAGICK_CONVERT VERTEX_TABLES_MAGICK_COMPARE)
vertex_tables_machine_found(vertex_tables_msx_can_build ${vertex_tables_msx_build_needs})
vertex_tables_machine_found(vertex_tables_msx_found ${vertex_tables_msx_needs})
vertex_tables_machine_install(vertex_tables_msx_install z80 msx)

set(vertex_tables_msx_run ${CMAKE_CURRENT_LIST_DIR}/msx_run.cmake)
set(vertex_tables_msx_run_arguments -DOPENMSX=${VERTEX_TABLES_OPENMSX}
    -DCONVERT=${VERTEX_TABLES_MAGICK_CONVERT} -DCOMPARE=${VERTEX_TABLES_MAGICK_COMPARE}
    -DMSX_RUN=${vertex_tables_msx_run})

# The cartridge's two pages of ROM and the RAM above them.
set(vertex_tables_msx_code_start 0x4020)
set(vertex_tables_msx_data_start 0xC000)

# The z80 module's compiler and flags, in the caller's scope.
macro(vertex_tables_msx_compile)
  vertex_tables_z80_compile(${ARGV})
endmacro()

# SDCC links the Intel hex file with the start-up given, none of its own,
# and makebin cuts out 0x4000 to 0xBFFF.
function(vertex_tables_msx_link variable output)
  list(TRANSFORM ARGN APPEND .rel)
  list(APPEND ${variable}
       COMMAND ${VERTEX_TABLES_SDCC} -mz80 --no-std-crt0 --code-loc ${vertex_tables_msx_code_start}
               --data-loc ${vertex_tables_msx_data_start} -o ${output}.ihx ${ARGN}
       COMMAND ${VERTEX_TABLES_MAKEBIN} -s 49152 -o 16384 ${output}.ihx ${output})
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

function(vertex_tables_msx_add_program target)
  if(vertex_tables_msx_can_build)
    vertex_tables_machine_add_program(${target} msx ${ARGN})
  endif()
endfunction()

function(vertex_tables_msx_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;SCRIPT;TIMEOUT" "ARGUMENTS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 30)
  endif()
  list(TRANSFORM arg_ARGUMENTS PREPEND -D)
  vertex_tables_machine_add_script_test(${name} SCRIPT ${arg_SCRIPT} PROGRAM ${arg_PROGRAM}
    TIMEOUT ${arg_TIMEOUT} NEEDS ${vertex_tables_msx_needs} INSTALL ${vertex_tables_msx_install}
    ARGUMENTS ${vertex_tables_msx_run_arguments} ${arg_ARGUMENTS})
endfunction()

# DOS on a 386 or later with an x87: 32-bit code with size prefixes, which
# runs in real mode, from Debian's i686 cross compiler with -m16, linked by its
# ld into a .COM by generator-dos/runtime/com.ld with the project's own
# runtime (generator-dos/runtime/), and run under DOSBox. Debian's native
# g++ -m16 lacks the 32-bit headers, and its i686 libgcc is 32-bit-mode code,
# which hangs in real mode: nothing here links it.
#
#   vertex_tables_dos386_add_program(<target> OUTPUT <file.COM> SOURCES <file>...
#       [INCLUDES <folder>...] [DEFINES <name[=value]>...] [DEPENDS <file or target>...]
#       [NO_RUNTIME])
#       builds OUTPUT from the C++ and assembly (.S) SOURCES and the runtime,
#       or with the layout of a .COM alone where the sources bring their own
#       start, as target <target> of every build, where the tools were found;
#       the target's DOS386_PROGRAM property names OUTPUT.
#   vertex_tables_dos386_add_test(<test> PROGRAM <file.COM> SCRIPT <file.cmake>
#       [ARGUMENTS -D<name>=<value>...] [NEEDS <variable>...])
#       runs the cmake -P SCRIPT with -DDOSBOX, -DPROGRAM, -DTIMEOUT and -DWORK_DIR, a
#       folder of its own; skipped, naming what to install, where a tool is
#       missing.
# vertex_tables_dos386_found says whether the tools were found, and
# vertex_tables_dos386_install what to install where not.
include_guard(DIRECTORY)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/small_machines.cmake)

find_program(VERTEX_TABLES_I686_GXX i686-linux-gnu-g++)
find_program(VERTEX_TABLES_I686_LD i686-linux-gnu-ld)
find_program(VERTEX_TABLES_DOSBOX dosbox)
set(vertex_tables_dos386_build_needs VERTEX_TABLES_I686_GXX VERTEX_TABLES_I686_LD)
set(vertex_tables_dos386_needs ${vertex_tables_dos386_build_needs} VERTEX_TABLES_DOSBOX)
vertex_tables_machine_found(vertex_tables_dos386_can_build ${vertex_tables_dos386_build_needs})
vertex_tables_machine_found(vertex_tables_dos386_found ${vertex_tables_dos386_needs})
vertex_tables_machine_install(vertex_tables_dos386_install dos386)
set(vertex_tables_dos386_runtime ${CMAKE_CURRENT_LIST_DIR}/../../generator-dos/runtime)
cmake_path(NORMAL_PATH vertex_tables_dos386_runtime)

# -march=i386: a later one lets GCC use cmov, which DOSBox 0.74 does not run.
# No exceptions, run-time types or thread-safe statics, which need a C++
# runtime; no stack protector or position independence, which need a C
# library's; -ffp-contract=off as every build of the generator.
set(vertex_tables_dos386_options
  -m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics
  -fno-pic -fno-pie -fno-stack-protector -fno-asynchronous-unwind-tables -ffp-contract=off
  -Os -std=c++20 -ffunction-sections -fdata-sections -Wall -Wextra -Wpedantic)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  list(APPEND vertex_tables_dos386_options -Werror)
endif()

function(vertex_tables_dos386_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_RUNTIME" "OUTPUT" "SOURCES;INCLUDES;DEFINES;DEPENDS")
  if(NOT vertex_tables_dos386_can_build)
    return()
  endif()
  set(runtime ${vertex_tables_dos386_runtime})
  set(sources ${arg_SOURCES})
  # The runtime, in place of a C library: start.S checks for a 386 and an
  # x87 with 8086 instructions alone, sets the x87 to round each result to
  # double as other machines do, clears ESP's upper half (DOS sets only SP)
  # and .bss (DOS does not) and gives main's value as the exit status;
  # dos.cpp makes DOS's int 21h calls (create, write, close, delete, and
  # after a Fail the error behind it);
  # stdio.cpp gives fopen, fwrite, fputs, fprintf, fclose and remove on DOS's
  # handles, each \n written as CR LF and a short write taken as the failure
  # it is, as DOS reports a full disk so; error_codes.cpp gives each of DOS's
  # error codes its errno and its reason in DOS's words, errors.cpp errno
  # and strerror by that table; memory.cpp the mem* functions and strlen; math.cpp sin
  # and cos, sine_cosine.cpp's, correctly rounded. com.ld fails the link
  # where a static constructor would need running.
  if(NOT arg_NO_RUNTIME)
    foreach(file start.S dos.cpp error_codes.cpp errors.cpp math.cpp memory.cpp sine_cosine.cpp
                 stdio.cpp)
      list(APPEND sources ${runtime}/${file})
    endforeach()
  endif()
  file(GLOB runtime_headers CONFIGURE_DEPENDS ${runtime}/*.h)
  vertex_tables_machine_add_program(${target} dos386 OUTPUT ${arg_OUTPUT} SOURCES ${sources}
    INCLUDES ${arg_INCLUDES} ${runtime} DEFINES ${arg_DEFINES}
    DEPENDS ${arg_DEPENDS} ${runtime_headers} ${runtime}/com.ld)
  set_target_properties(${target} PROPERTIES DOS386_PROGRAM ${arg_OUTPUT})
endfunction()

# The caller's list is named by <list>, which no variable here may share.
function(vertex_tables_dos386_compile list source object)
  set(${list} ${${list}} COMMAND ${VERTEX_TABLES_I686_GXX} ${vertex_tables_dos386_options}
              ${ARGN} -c ${source} -o ${object}.o PARENT_SCOPE)
endfunction()

function(vertex_tables_dos386_link list output)
  list(TRANSFORM ARGN APPEND .o)
  set(${list} ${${list}} COMMAND ${VERTEX_TABLES_I686_LD} -m elf_i386 -nostdlib --gc-sections
              -T ${vertex_tables_dos386_runtime}/com.ld -o ${output} ${ARGN} PARENT_SCOPE)
endfunction()

function(vertex_tables_dos386_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;SCRIPT" "ARGUMENTS;NEEDS")
  vertex_tables_machine_add_script_test(${name} SCRIPT ${arg_SCRIPT} PROGRAM ${arg_PROGRAM}
    NEEDS ${vertex_tables_dos386_needs} ${arg_NEEDS} INSTALL ${vertex_tables_dos386_install}
    ARGUMENTS -DDOSBOX=${VERTEX_TABLES_DOSBOX} ${arg_ARGUMENTS})
endfunction()

# Builds tests/wireframe_usage.c against the install at PREFIX for MACHINE by
# the build line wireframe.h gives its compiler, with the drawing's and the
# blend's sources from share/vertex-tables/, the camera's among them, and the
# tables of its screen made by the install's camera-tables; on the 6502 it
# runs it under sim65 too, which must exit 0.
#   cmake -DPREFIX=... -DCONSUMER_DIR=... -DWORK_DIR=... -DMACHINE=6502|z80|avr|dos
#         [-Dcl65=... -Dsim65=...] [-Dsdcc=... -Dsdasz80=... -Dsdcpp=...] [-Davr-gcc=...] [-Dbcc=...]
#         -P small_machine_builds.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../script_steps.cmake)

set(include ${PREFIX}/include/vertex-tables)
set(W ${PREFIX}/share/vertex-tables/wireframe)
set(M ${PREFIX}/share/vertex-tables/morph)
file(GLOB wireframe_sources ${W}/[a-z]*.c)
if(NOT wireframe_sources)
  message(FATAL_ERROR "no sources in ${W}")
endif()
# A copy of the program, as the compilers write beside it.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/z)
file(COPY ${CONSUMER_DIR}/wireframe_usage.c DESTINATION ${WORK_DIR})
set(program ${WORK_DIR}/wireframe_usage.c)
# The screen wireframe_usage.c is seen on, its tables and header in a folder
# of their own, s/, joined to the include path.
set(S ${WORK_DIR}/s)
file(MAKE_DIRECTORY ${S})
run("making the camera's tables" ${PREFIX}/libexec/vertex-tables/camera-tables 160 120 80 56 100 100
    ${S}/camera_tables.c ${S}/camera_screen.h)

if(MACHINE STREQUAL "6502")
  file(COPY ${wireframe_sources} ${M}/morph_6502.s DESTINATION ${WORK_DIR}/w)
  file(GLOB copies ${WORK_DIR}/w/[a-z]*.c)
  run("building for the 6502" ${cl65} -t sim6502 -I ${include} -I ${S} -o ${WORK_DIR}/usage.prg
      ${program} ${copies} ${S}/camera_tables.c ${WORK_DIR}/w/morph_6502.s)
  run("running under sim65" ${sim65} ${WORK_DIR}/usage.prg)
elseif(MACHINE STREQUAL "z80")
  foreach(source IN LISTS wireframe_sources ITEMS ${S}/camera_tables.c)
    run("compiling ${source} for the Z80" ${sdcc} -mz80 -c -I ${include} -I ${S} -o ${WORK_DIR}/z/
        ${source})
  endforeach()
  run("assembling the blend for the Z80" ${sdasz80} -plosgff ${WORK_DIR}/morph_z80.rel
      ${M}/morph_z80.s)
  # The camera's code through the preprocessor first, with no routine
  # between its vertices.
  run("preprocessing the camera for the Z80" ${sdcpp} -w -P ${W}/camera_z80.s
      ${WORK_DIR}/camera_z80.s)
  run("assembling the camera for the Z80" ${sdasz80} -plosgff ${WORK_DIR}/z/camera_z80.rel
      ${WORK_DIR}/camera_z80.s)
  file(GLOB objects ${WORK_DIR}/z/[a-z]*.rel)
  run("linking for the Z80" ${sdcc} -mz80 -I ${include} -I ${S} -o ${WORK_DIR}/usage.ihx ${program}
      ${objects} ${WORK_DIR}/morph_z80.rel)
elseif(MACHINE STREQUAL "avr")
  run("building for the AVR" ${avr-gcc} -mmcu=atmega2560 -Os -I ${include} -I ${S}
      -o ${WORK_DIR}/usage.elf ${program} ${wireframe_sources} ${S}/camera_tables.c ${M}/morph.c
      ${M}/morph_avr.S)
elseif(MACHINE STREQUAL "dos")
  run("building for 16-bit DOS" ${bcc} -Md -ansi -Dconst= -I${include} -I${S}
      -o ${WORK_DIR}/USAGE.COM ${program} ${wireframe_sources} ${S}/camera_tables.c ${M}/morph.c)
else()
  message(FATAL_ERROR "no build line for machine '${MACHINE}'")
endif()

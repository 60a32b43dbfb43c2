# A copy of the tree installed into absolute folders, as Nix and Guix give
# them, outside the source and build trees: WORK_DIR/out (the prefix, bin/),
# WORK_DIR/dev (include/, lib/, share/) and WORK_DIR/man; each file only there.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         -P absolute_folders.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../script_steps.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
vertex_tables_copy_source(${SOURCE_DIR} ${WORK_DIR}/source)

set(build ${WORK_DIR}/build)
run("configuring with absolute install folders"
    ${CMAKE_COMMAND} -S ${WORK_DIR}/source -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DBUILD_TESTING=OFF
    -DVERTEX_TABLES_BUILD_EXAMPLES=OFF -DVERTEX_TABLES_BUILD_BENCH=OFF
    -DCMAKE_INSTALL_PREFIX=${WORK_DIR}/out
    -DCMAKE_INSTALL_BINDIR=${WORK_DIR}/out/bin
    -DCMAKE_INSTALL_INCLUDEDIR=${WORK_DIR}/dev/include
    -DCMAKE_INSTALL_LIBDIR=${WORK_DIR}/dev/lib
    -DCMAKE_INSTALL_DATADIR=${WORK_DIR}/dev/share
    -DCMAKE_INSTALL_MANDIR=${WORK_DIR}/man/share/man)
run("building" ${CMAKE_COMMAND} --build ${build})
run("installing" ${CMAKE_COMMAND} --install ${build})

set(expected
  out/bin/vertex-tables
  dev/include/vertex-tables/flat.h dev/include/vertex-tables/cylinder.h
  dev/include/vertex-tables/sphere.h dev/include/vertex-tables/torus.h
  dev/include/vertex-tables/vertex_tables.h dev/include/vertex-tables/morph.h
  dev/lib/libvertex-tables-morph.a dev/lib/pkgconfig/vertex-tables-morph.pc
  dev/include/vertex-tables/wireframe.h dev/include/vertex-tables/edges.h
  dev/include/vertex-tables/schedule.h dev/include/vertex-tables/sine.h
  dev/include/vertex-tables/line.h dev/share/vertex-tables/wireframe/line.c
  dev/lib/libvertex-tables-wireframe.a dev/lib/pkgconfig/vertex-tables-wireframe.pc
  dev/share/vertex-tables/wireframe/edges.c dev/share/vertex-tables/wireframe/schedule.c
  dev/share/vertex-tables/wireframe/sine.c
  dev/include/vertex-tables/camera.h dev/include/vertex-tables/camera_precision.h
  dev/share/vertex-tables/wireframe/camera.c dev/share/vertex-tables/wireframe/camera_8086.c
  dev/share/vertex-tables/wireframe/camera_z80.s dev/share/vertex-tables/wireframe/camera_6502.s
  out/libexec/vertex-tables/camera-tables dev/lib/cmake/vertex_tables/camera_tables.cmake
  dev/share/vertex-tables/morph/morph.c dev/share/vertex-tables/morph/morph_machine.h
  dev/share/vertex-tables/morph/morph_6502.s dev/share/vertex-tables/morph/morph_z80.s
  dev/share/vertex-tables/morph/morph_walk.c dev/share/vertex-tables/morph/morph_walk_6502.s
  dev/share/vertex-tables/morph/morph_walk_z80.s
  dev/share/vertex-tables/morph/morph_avr.S dev/share/vertex-tables/morph/morph_avr.inc
  dev/lib/cmake/vertex_tables/vertex_tablesConfig.cmake
  dev/lib/cmake/vertex_tables/vertex_tablesConfigVersion.cmake
  dev/lib/cmake/vertex_tables/vertex_tablesTargets.cmake
  dev/share/pkgconfig/vertex-tables.pc
  dev/share/doc/vertex-tables/LICENSE dev/share/doc/vertex-tables/README.md
  man/share/man/man1/vertex-tables.1)
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR} ${WORK_DIR}/out/* ${WORK_DIR}/dev/*
     ${WORK_DIR}/man/*)
# The export's per-configuration file, named after the build type, and the
# README's pages (whose links the install test follows) left aside.
list(FILTER installed EXCLUDE REGEX "/vertex_tablesTargets-[a-z]*[.]cmake$")
list(FILTER installed EXCLUDE REGEX "^dev/share/doc/vertex-tables/docs/")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed)
  message(FATAL_ERROR "the install put these files:\n  ${installed}")
endif()

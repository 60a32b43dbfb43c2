# Lays out the Arduino library VertexTables in WORK_DIR and packs it into ZIP:
# library.properties for VERSION and MAINTAINER ("Name <address>"), src/
# with the library's own files, and in src/vertex_tables/ the four headers and
# vertex_tables.h of TABLES_DIR untouched, the blend of MORPH_DIR, the
# drawing's files of WIREFRAME_DIR that WIREFRAME_FILES names (a.c,a.h,...)
# with its camera, and the camera's tables and screen of CAMERA_DIR;
# examples/; and the file LICENSE names, if it
# names one. The same files make the same zip, byte for byte, wherever and
# whenever they are packed: every member is dated SOURCE_DATE_EPOCH, by the
# packages' rule for the tree PROJECT_DIR
# (../cmake/package/source_date_epoch.cmake), and packed as every package's
# zip is (../cmake/package/pack_archive.cmake).
#   cmake -DSOURCE_DIR=<arduino folder> -DMORPH_DIR=... -DWIREFRAME_DIR=... -DWIREFRAME_FILES=...
#         -DCAMERA_DIR=... -DTABLES_DIR=...
#         -DTABLES_DIR=...
#         [-DLICENSE=<file>]
#         -DVERSION=<x.y.z> -DMAINTAINER=<Name <address>> -DPROJECT_DIR=<source tree>
#         -DZIP_PROGRAM=<zip> -DWORK_DIR=<scratch folder> -DZIP=<file> -P make_library.cmake
cmake_minimum_required(VERSION 3.25)

set(staging ${WORK_DIR}/staging)
set(library ${staging}/VertexTables)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${library}/src)
set(PROJECT_VERSION ${VERSION})
configure_file(${SOURCE_DIR}/library.properties.in ${library}/library.properties @ONLY)
file(COPY ${SOURCE_DIR}/src/ DESTINATION ${library}/src)
file(COPY ${SOURCE_DIR}/examples DESTINATION ${library})
include(${PROJECT_DIR}/cmake/modules/shapes.cmake)
list(TRANSFORM VERTEX_TABLES_SHAPES PREPEND ${TABLES_DIR}/ OUTPUT_VARIABLE tables)
list(TRANSFORM tables APPEND .h)
file(COPY ${tables} ${MORPH_DIR}/morph.h ${MORPH_DIR}/morph_machine.h ${MORPH_DIR}/morph.c
          ${MORPH_DIR}/morph_avr.S ${MORPH_DIR}/morph_avr.inc ${TABLES_DIR}/vertex_tables.h
     DESTINATION ${library}/src/vertex_tables)
string(REPLACE "," ";" wireframe_files "${WIREFRAME_FILES}")
list(TRANSFORM wireframe_files PREPEND ${WIREFRAME_DIR}/)
file(COPY ${wireframe_files} DESTINATION ${library}/src/vertex_tables)
file(COPY ${WIREFRAME_DIR}/camera/camera.c ${CAMERA_DIR}/camera_tables.c
          ${CAMERA_DIR}/camera_screen.h DESTINATION ${library}/src/vertex_tables)
if(LICENSE)
  file(COPY ${LICENSE} DESTINATION ${library})
endif()

include(${PROJECT_DIR}/cmake/package/pack_archive.cmake)
vertex_tables_pack_release_zip(${library} ${ZIP} ${PROJECT_DIR} ${VERSION} ${ZIP_PROGRAM})

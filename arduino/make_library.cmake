# Lays out the Arduino library VertexTables in WORK_DIR and packs it into ZIP:
# library.properties for VERSION, src/ with the library's own files, the four
# headers of TABLES_DIR untouched and the blend of MORPH_DIR, examples/, and
# the file LICENSE names, if it names one.
#   cmake -DSOURCE_DIR=<arduino folder> -DMORPH_DIR=... -DTABLES_DIR=... [-DLICENSE=<file>]
#         -DVERSION=<x.y.z> -DWORK_DIR=<scratch folder> -DZIP=<file> -P make_library.cmake
cmake_minimum_required(VERSION 3.25)

set(library ${WORK_DIR}/VertexTables)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${library}/src)
set(PROJECT_VERSION ${VERSION})
configure_file(${SOURCE_DIR}/library.properties.in ${library}/library.properties @ONLY)
file(COPY ${SOURCE_DIR}/src/ DESTINATION ${library}/src)
file(COPY ${SOURCE_DIR}/examples DESTINATION ${library})
file(COPY ${TABLES_DIR}/flat.h ${TABLES_DIR}/cylinder.h ${TABLES_DIR}/sphere.h ${TABLES_DIR}/torus.h
          ${MORPH_DIR}/morph.h ${MORPH_DIR}/morph.c DESTINATION ${library}/src)
if(LICENSE)
  file(COPY ${LICENSE} DESTINATION ${library})
endif()

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip VertexTables
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not pack ${library} into ${ZIP}")
endif()

# The Arduino library's zip, made by arduino/make_library.cmake from the
# source tree's files and again from copies of them in another folder, dated
# 2000-01-01 and with other modes, must be the same bytes. Given a
# SOURCE_DATE_EPOCH, each member is dated by it; its src/ holds only
# VertexTables.h and the folder vertex_tables/.
#   cmake -DPROJECT_DIR=<source tree> -DTABLES_DIR=... -DVERSION=... -DZIP_PROGRAM=...
#         -DWORK_DIR=... -P arduino_library_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# make(<folder> <tables> <zip>) packs the library from the files in <folder>,
# laid out as in the source tree, and the tables in <tables>.
function(make folder tables zip)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${folder}/arduino
                          -DMORPH_DIR=${folder}/morph -DCHECK_DIR=${folder}/tests/morph
                          -DTABLES_DIR=${tables}
                          -DLICENSE=${folder}/LICENSE -DVERSION=${VERSION}
                          -DPROJECT_DIR=${PROJECT_DIR} -DZIP_PROGRAM=${ZIP_PROGRAM}
                          -DWORK_DIR=${zip}.work -DZIP=${zip}
                          -P ${PROJECT_DIR}/arduino/make_library.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "making ${zip} failed:\n${err}")
  endif()
endfunction()

# Copies of the tree's files in new folders, every file of another time and
# made writable by its group too.
set(copy ${WORK_DIR}/a/copy/at/another/path)
file(MAKE_DIRECTORY ${copy}/tables)
foreach(from_to "${PROJECT_DIR}|arduino;morph;tests/morph;LICENSE|${copy}"
                "${TABLES_DIR}|flat.h;cylinder.h;sphere.h;torus.h;vertex_tables.h|${copy}/tables")
  string(REPLACE "|" ";" from_to "${from_to}")
  list(POP_FRONT from_to from)
  list(POP_BACK from_to to)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/old.tar
                          "--mtime=2000-01-01 00:00:00 UTC" ${from_to}
                  WORKING_DIRECTORY ${from} RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/old.tar
                    WORKING_DIRECTORY ${to} RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not copy the library's files from ${from}")
  endif()
endforeach()
file(CHMOD_RECURSE ${copy} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE
                           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

make(${PROJECT_DIR} ${TABLES_DIR} ${WORK_DIR}/original.zip)
make(${copy} ${copy}/tables ${WORK_DIR}/copy.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/original.zip
                        ${WORK_DIR}/copy.zip RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the zips made from the same files differ: ${WORK_DIR}/original.zip, "
                      "${WORK_DIR}/copy.zip")
endif()

# 1700000000 s is 2023-11-14 22:13:20 UTC; a zip member's time is read back as
# local time, so it is unpacked in UTC.
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
make(${copy} ${copy}/tables ${WORK_DIR}/dated.zip)
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/dated.zip
                WORKING_DIRECTORY ${WORK_DIR}/unpacked)
foreach(member VertexTables/library.properties VertexTables/src/vertex_tables/sphere.h VertexTables/examples)
  file(TIMESTAMP ${WORK_DIR}/unpacked/${member} time "%Y-%m-%d %H:%M:%S" UTC)
  if(NOT time STREQUAL "2023-11-14 22:13:20")
    message(FATAL_ERROR "${member} is dated ${time} UTC, not 2023-11-14 22:13:20")
  endif()
endforeach()

# The library format's layout: only the public header at src/'s top, the rest
# in the folder below it.
file(GLOB top RELATIVE ${WORK_DIR}/unpacked/VertexTables/src ${WORK_DIR}/unpacked/VertexTables/src/*)
if(NOT top STREQUAL "VertexTables.h;vertex_tables")
  message(FATAL_ERROR "the library's src/ holds ${top}, not VertexTables.h and vertex_tables/")
endif()

# The PC Engine HuCard's zip (examples/pce-morph/pack_hucard.cmake), made from
# the build's MORPH.PCE and the tree's files and again from copies in another
# folder, of another time and packed under umask 002, is the same bytes; it
# holds vertex-tables-pce-morph-<version>/ with LICENSE, MORPH.PCE and
# README.txt alone, each the file it was made from, dated SOURCE_DATE_EPOCH;
# its README.txt says how to run MORPH.PCE in mednafen.
#   cmake -DPROJECT_DIR=<source tree> -DHUCARD=<MORPH.PCE> -DVERSION=<x.y.z>
#         -DZIP_PROGRAM=<zip> -DWORK_DIR=<folder> -P pce_hucard_zip_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(pack ${PROJECT_DIR}/examples/pce-morph/pack_hucard.cmake)
set(top vertex-tables-pce-morph-${VERSION})

# make(<HuCard> <README.txt> <LICENSE> <zip> <umask>)
function(make hucard readme license zip umask)
  set(shell "")
  if(CMAKE_HOST_UNIX)
    set(shell sh -c "umask ${umask} && exec \"$@\"" sh)
  endif()
  execute_process(COMMAND ${shell} ${CMAKE_COMMAND} -DHUCARD=${hucard} -DREADME=${readme}
                          -DLICENSE=${license} -DVERSION=${VERSION} -DPROJECT_DIR=${PROJECT_DIR}
                          -DZIP_PROGRAM=${ZIP_PROGRAM} -DWORK_DIR=${zip}.work -DZIP=${zip}
                          -P ${pack}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${zip})
    message(FATAL_ERROR "making ${zip} failed (${status}):\n${err}")
  endif()
endfunction()

set(copy ${WORK_DIR}/a/copy/at/another/path)
include(${PROJECT_DIR}/cmake/scripts/dated_copy.cmake)
set(old "2000-01-01 00:00:00 UTC")
vertex_tables_dated_copy(${PROJECT_DIR} ${copy} ${old} examples/pce-morph/README.txt LICENSE)
get_filename_component(hucard_dir ${HUCARD} DIRECTORY)
vertex_tables_dated_copy(${hucard_dir} ${copy}/hucard ${old} MORPH.PCE)

set(readme ${PROJECT_DIR}/examples/pce-morph/README.txt)
make(${HUCARD} ${readme} ${PROJECT_DIR}/LICENSE ${WORK_DIR}/original.zip 022)
make(${copy}/hucard/MORPH.PCE ${copy}/examples/pce-morph/README.txt ${copy}/LICENSE
     ${WORK_DIR}/copy.zip 002)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/original.zip
                        ${WORK_DIR}/copy.zip RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the zips made from the same files differ: ${WORK_DIR}/original.zip, "
                      "${WORK_DIR}/copy.zip")
endif()

# 1700000000 s is 2023-11-14 22:13:20 UTC; a zip member's time is read back as
# local time, so it is unpacked in UTC.
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
make(${HUCARD} ${readme} ${PROJECT_DIR}/LICENSE ${WORK_DIR}/dated.zip 022)
set(unpacked ${WORK_DIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${CMAKE_COMMAND} -E tar xf
                        ${WORK_DIR}/dated.zip
                WORKING_DIRECTORY ${unpacked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WORK_DIR}/dated.zip could not be unpacked")
endif()
file(GLOB_RECURSE members RELATIVE ${unpacked} LIST_DIRECTORIES true ${unpacked}/*)
list(SORT members)
set(expected ${top} ${top}/LICENSE ${top}/MORPH.PCE ${top}/README.txt)
if(NOT members STREQUAL expected)
  message(FATAL_ERROR "the zip holds ${members}, not ${expected}")
endif()
foreach(member_from "LICENSE|${PROJECT_DIR}/LICENSE" "MORPH.PCE|${HUCARD}" "README.txt|${readme}")
  string(REPLACE "|" ";" member_from "${member_from}")
  list(GET member_from 0 member)
  list(GET member_from 1 from)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${unpacked}/${top}/${member} ${from}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${top}/${member} is not ${from}")
  endif()
endforeach()
foreach(member IN LISTS expected)
  file(TIMESTAMP ${unpacked}/${member} time "%Y-%m-%d %H:%M:%S" UTC)
  if(NOT time STREQUAL "2023-11-14 22:13:20")
    message(FATAL_ERROR "${member} is dated ${time} UTC, not 2023-11-14 22:13:20")
  endif()
endforeach()
file(READ ${unpacked}/${top}/README.txt text)
if(NOT text MATCHES "\n    mednafen MORPH[.]PCE\n")
  message(FATAL_ERROR "${top}/README.txt does not say to run it with \"mednafen MORPH.PCE\"")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# The commands docs/dos-generator.md gives for VTABLES.COM's tables on Linux,
# the block of sh after "<!-- dos-generator.linux-route -->", run as they
# stand in WORK_DIR, where build/default/generator-dos/VTABLES.COM is
# PROGRAM, and run again: dos-tables/ must then hold flat.h, cylinder.h,
# sphere.h and torus.h, byte for byte the native tables with CR LF, and no
# name in capitals, and a C file that includes them by those names must
# compile. DOSBox runs with no window or sound, and HOME is WORK_DIR, where
# DOSBox leaves its settings.
#   cmake -DDOSBOX=<dosbox> -DPROGRAM=<VTABLES.COM> -DDOC=<dos-generator.md>
#         -DTABLES_DIR=<folder> -DC_COMPILER=<cc> -DTIMEOUT=<seconds>
#         -DWORK_DIR=<scratch folder> -P linux_route.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/modules/shapes.cmake)

file(READ ${DOC} doc)
string(FIND "${doc}" "<!-- dos-generator.linux-route -->" marker)
if(marker LESS 0)
  message(FATAL_ERROR "${DOC} has no <!-- dos-generator.linux-route --> before its commands")
endif()
string(SUBSTRING "${doc}" ${marker} -1 doc)
if(NOT doc MATCHES "```sh\n(.*)")
  message(FATAL_ERROR "${DOC} has no block of sh after <!-- dos-generator.linux-route -->")
endif()
set(route "${CMAKE_MATCH_1}")
string(FIND "${route}" "```" end)
string(SUBSTRING "${route}" 0 ${end} route)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/build/default/generator-dos)
file(COPY_FILE ${PROGRAM} ${WORK_DIR}/build/default/generator-dos/VTABLES.COM)
file(WRITE ${WORK_DIR}/route.sh "${route}")
cmake_path(GET DOSBOX PARENT_PATH dosbox_dir)
# Twice: a second run, over the first one's files, must work as well.
foreach(run first second)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            "PATH=${dosbox_dir}:$ENV{PATH}" sh -e route.sh
    WORKING_DIRECTORY ${WORK_DIR} TIMEOUT ${TIMEOUT}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The docs' commands, run a ${run} time, ended with ${status}:\n"
                        "${route}\n${output}")
  endif()
endforeach()

set(report "")
set(tables ${WORK_DIR}/dos-tables)
set(includes "")
foreach(name IN LISTS VERTEX_TABLES_SHAPES)
  string(TOUPPER ${name} upper)
  file(GLOB capitals ${tables}/${upper}.H)
  if(capitals)
    string(APPEND report "  dos-tables/ holds ${upper}.H\n")
  endif()
  file(READ ${TABLES_DIR}/${name}.h lf)
  string(REPLACE "\n" "\r\n" crlf "${lf}")
  file(WRITE ${WORK_DIR}/expected/${name}.h "${crlf}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/expected/${name}.h
                          ${tables}/${name}.h RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT differs EQUAL 0)
    string(APPEND report "  dos-tables/${name}.h is missing, or not the native ${name}.h with CR LF\n")
  endif()
  string(APPEND includes "#include \"${name}.h\"\n")
endforeach()
file(WRITE ${WORK_DIR}/includes.c "${includes}int main(void) { return flat[0] + torus[1070]; }\n")
execute_process(COMMAND ${C_COMPILER} -c -I ${tables} includes.c -o includes.o
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE compiled OUTPUT_VARIABLE messages
                ERROR_VARIABLE messages)
if(NOT compiled EQUAL 0)
  string(APPEND report "  a C file that includes them did not compile:\n${messages}")
endif()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "The docs' commands for the tables on Linux:\n${report}")
endif()
message(STATUS "The docs' commands for the tables on Linux: flat.h and the others, included")

# Runs the installed program in a folder of its own: it must print nothing and
# write the build's four tables, which must also be the installed headers.
#   cmake -DPREFIX=... -DWORK_DIR=... -DTABLES_DIR=... -P run_program.cmake
file(GLOB program ${PREFIX}/bin/vertex-tables*)
if(NOT program)
  message(FATAL_ERROR "no bin/vertex-tables in ${PREFIX}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${program} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed vertex-tables: status ${status}, output '${out}${err}'")
endif()
foreach(name flat.h cylinder.h sphere.h torus.h)
  foreach(file ${WORK_DIR}/${name} ${PREFIX}/include/vertex-tables/${name})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${TABLES_DIR}/${name}
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "${file} differs from the build's ${name}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

# Installs the build into a fresh prefix, then runs the installed program in a
# folder of its own and compares its four files with the build's tables.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DTABLES_DIR=... -P install_test.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB program ${WORK_DIR}/prefix/bin/vertex-tables*)
if(NOT program)
  message(FATAL_ERROR "no bin/vertex-tables in the installed prefix")
endif()

file(MAKE_DIRECTORY ${WORK_DIR}/run)
execute_process(COMMAND ${program} WORKING_DIRECTORY ${WORK_DIR}/run RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed vertex-tables: status ${status}, output '${out}${err}'")
endif()
foreach(name flat.h cylinder.h sphere.h torus.h)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/run/${name}
                          ${TABLES_DIR}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "the installed program's ${name} differs from the build's")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

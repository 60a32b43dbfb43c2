# Making the tables and installing them needs only CMake and a C++ compiler: a
# plain configure, build and install with tests off works where GoogleTest is
# missing, and with tests on the missing GoogleTest is named.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P plain_build_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
# As if neither an installed GoogleTest nor its sources were there.
set(no_googletest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                  -DVERTEX_TABLES_GTEST_SOURCE_DIR=${WORK_DIR}/no-googletest)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${out}${err}")
  endif()
endfunction()

run("configuring with BUILD_TESTING=OFF"
    ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DBUILD_TESTING=OFF
    ${no_googletest})
run("building" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("installing" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
foreach(name flat.h cylinder.h sphere.h torus.h)
  if(NOT EXISTS ${WORK_DIR}/prefix/include/vertex-tables/${name})
    message(FATAL_ERROR "the install has no include/vertex-tables/${name}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/tests -G ${GENERATOR}
                        ${no_googletest}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "No GoogleTest for this target")
  message(FATAL_ERROR "with tests on and no GoogleTest, configuring gave status ${status}:\n"
                      "${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# An outside project cross-built with a toolchain that sets no emulator: the
# tables come from the build machine, and the consumer, run by RUNNER, checks
# them; the blend's and the drawing's C and C++ consumers, run the same way,
# check the blend and the drawing.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DTOOLCHAIN=... -DGENERATOR=...
#         -DRUNNER=<command;args> -DEXPECT_SOURCE=<regex> or -DEXPECT_ERROR=<regex>
#         [-DOPTIONS=<-D...>] -P cross_build_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_steps.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
# The target's compilers, flags and toolchain file in the environment, as a
# cross build's environment often has them: none of it may reach the build
# machine's generator, whose build would fail on them. That build is
# configured while this one builds, and only then are flags read from the
# environment.
set(cross_environment
  CC=/nonexistent/cross-cc CXX=/nonexistent/cross-c++ CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
set(configure ${CMAKE_COMMAND} -E env ${cross_environment}
  ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/outside -B ${WORK_DIR} -G ${GENERATOR}
  -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DVERTEX_TABLES_SOURCE_DIR=${SOURCE_DIR}
  -DVERTEX_TABLES_INCLUDED_BY=add_subdirectory ${OPTIONS})
if(DEFINED EXPECT_ERROR)
  execute_process(COMMAND ${configure} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " flat_err "${err}")
  if(status EQUAL 0 OR NOT flat_err MATCHES "${EXPECT_ERROR}")
    message(FATAL_ERROR "configuring gave status ${status}, not the error '${EXPECT_ERROR}':\n"
                        "${err}")
  endif()
  file(REMOVE_RECURSE ${WORK_DIR})
  return()
endif()
run("configuring" ${configure})
if(NOT out MATCHES "-- vertex-tables: the tables are made by ${EXPECT_SOURCE}")
  message(FATAL_ERROR "no status line 'the tables are made by ${EXPECT_SOURCE}':\n${out}")
endif()

run("building" ${CMAKE_COMMAND} -E env ${cross_environment} CXXFLAGS=-mno-such-option
    ${CMAKE_COMMAND} --build ${WORK_DIR})

foreach(name consumer morph_consumer morph_consumer_cxx wireframe_consumer wireframe_consumer_cxx)
  file(GLOB program ${WORK_DIR}/${name} ${WORK_DIR}/${name}.exe)
  if(NOT program)
    message(FATAL_ERROR "no ${name} program in ${WORK_DIR}")
  endif()
  run("${name}'s check" ${RUNNER} ${program})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

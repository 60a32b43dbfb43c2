# A project outside the tree cross-compiles with a toolchain file that sets no
# emulator, takes this project in with add_subdirectory and builds a C consumer
# of the headers. Then the consumer runs under an emulator and checks the
# tables. The target's own generator cannot run during that build, so the
# tables must come from one of the build machine.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DTOOLCHAIN=... -DGENERATOR=...
#         -DEXPECT_SOURCE=<regex of the status line> -DRUNNER=<command|args>
#         [-DOPTIONS=<-Dname=value|...>] [-DEXPECT_ERROR=<regex>]
#         -P cross_build_test.cmake
# RUNNER and OPTIONS separate their items with '|'. With EXPECT_ERROR,
# configuring must fail with that message instead.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" runner "${RUNNER}")
string(REPLACE "|" ";" options "${OPTIONS}")

file(REMOVE_RECURSE ${WORK_DIR})
# The target's compilers, flags and toolchain file in the environment, as a
# cross build's environment often has them: none of it may reach the build
# machine's generator, whose build would fail on them. That build is
# configured while this one builds, and only then are flags read from the
# environment.
set(cross_environment
  CC=/nonexistent/cross-cc CXX=/nonexistent/cross-c++ CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${cross_environment}
          ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/outside -B ${WORK_DIR} -G ${GENERATOR}
          -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DVERTEX_TABLES_SOURCE_DIR=${SOURCE_DIR}
          -DVERTEX_TABLES_INCLUDED_BY=add_subdirectory ${options}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EXPECT_ERROR)
  if(status EQUAL 0)
    message(FATAL_ERROR "configuring succeeded; expected it to fail with '${EXPECT_ERROR}'")
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat_err "${err}")
  if(NOT flat_err MATCHES "${EXPECT_ERROR}")
    message(FATAL_ERROR "configuring failed without '${EXPECT_ERROR}':\n${err}")
  endif()
  file(REMOVE_RECURSE ${WORK_DIR})
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${out}${err}")
endif()
if(NOT out MATCHES "-- vertex-tables: the tables are made by ${EXPECT_SOURCE}")
  message(FATAL_ERROR "no status line 'the tables are made by ${EXPECT_SOURCE}':\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${cross_environment} CXXFLAGS=-mno-such-option
                        ${CMAKE_COMMAND} --build ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building failed:\n${out}${err}")
endif()

file(GLOB consumer ${WORK_DIR}/consumer ${WORK_DIR}/consumer.exe)
if(NOT consumer)
  message(FATAL_ERROR "no consumer program in ${WORK_DIR}")
endif()
execute_process(COMMAND ${runner} ${consumer} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer found wrong tables (status ${status}):\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# Installs the build into a scratch prefix and then moves the whole prefix
# elsewhere, so that every later use of it shows the install is relocatable.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P install_and_move.cmake
# The moved prefix is WORK_DIR/moved; the place of the install is gone.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/installed
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}${err}")
endif()
file(RENAME ${WORK_DIR}/installed ${WORK_DIR}/moved)

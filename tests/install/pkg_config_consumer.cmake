# Compiles the C consumer with nothing but what pkg-config says of the
# installed vertex-tables, and runs it. With INCLUDEDIR, pkg-config must give
# that as the include folder, as written.
#   cmake -DPREFIX=... -DPKG_CONFIG=... -DC_COMPILER=... -DCONSUMER_DIR=...
#         -DWORK_DIR=... [-DINCLUDEDIR=...] -P pkg_config_consumer.cmake
file(GLOB_RECURSE pc_file ${PREFIX}/vertex-tables.pc)
if(NOT pc_file)
  message(FATAL_ERROR "no vertex-tables.pc under ${PREFIX}")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} PKG_CONFIG_LIBDIR=${pc_dir}
                        ${PKG_CONFIG} --cflags vertex-tables
                RESULT_VARIABLE status OUTPUT_VARIABLE cflags ERROR_VARIABLE err
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config --cflags vertex-tables failed:\n${err}")
endif()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
if(DEFINED INCLUDEDIR)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                          PKG_CONFIG_LIBDIR=${pc_dir}
                          ${PKG_CONFIG} --variable=includedir vertex-tables
                  OUTPUT_VARIABLE includedir OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT includedir STREQUAL INCLUDEDIR)
    message(FATAL_ERROR "pkg-config gives the include folder ${includedir}, not ${INCLUDEDIR}")
  endif()
endif()

file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${C_COMPILER} ${cflags} -o ${WORK_DIR}/consumer ${CONSUMER_DIR}/consumer.c
                        ${CONSUMER_DIR}/consumer_tables.c
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling with '${cflags}' failed:\n${out}${err}")
endif()
execute_process(COMMAND ${WORK_DIR}/consumer RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer found wrong tables:\n${err}")
endif()

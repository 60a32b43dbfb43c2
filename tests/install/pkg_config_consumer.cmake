# Compiles the C consumer of the headers with nothing but what pkg-config
# says of the installed vertex-tables, and the blend's consumer, in C and in
# C++, with what it says of vertex-tables-morph and LINK_FLAGS, those of the
# build that was installed, and the drawing's likewise with what it says of
# vertex-tables-wireframe; runs each. Then examples/own-screen's program with
# the camera, its screen's tables made by the camera-tables that pkg-config
# names and the camera's C from the folder it names, drawing a frame that
# must be the one the source tree's build draws (EXPECTED_FRAMES_DIR, where
# given). With INCLUDEDIR, pkg-config must give that as the include folder,
# as written.
#   cmake -DPREFIX=... -DPKG_CONFIG=... -DC_COMPILER=... -DCXX_COMPILER=...
#         -DCONSUMER_DIR=... -DWORK_DIR=... [-DINCLUDEDIR=...] [-DLINK_FLAGS=...]
#         [-DEXPECTED_FRAMES_DIR=...]
#         -P pkg_config_consumer.cmake
set(pc_path "")
foreach(package vertex-tables vertex-tables-morph vertex-tables-wireframe)
  file(GLOB_RECURSE pc_file ${PREFIX}/${package}.pc)
  if(NOT pc_file)
    message(FATAL_ERROR "no ${package}.pc under ${PREFIX}")
  endif()
  get_filename_component(pc_dir ${pc_file} DIRECTORY)
  list(APPEND pc_path ${pc_dir})
endforeach()
string(REPLACE ";" ":" pc_path "${pc_path}")
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_path} PKG_CONFIG_LIBDIR=${pc_path}
               ${PKG_CONFIG})

# <variable>: pkg-config's words for <arguments>.
function(pkg_config variable)
  execute_process(COMMAND ${pkg_config} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE words ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} failed:\n${err}")
  endif()
  separate_arguments(words UNIX_COMMAND "${words}")
  set(${variable} ${words} PARENT_SCOPE)
endfunction()

if(DEFINED INCLUDEDIR)
  foreach(package vertex-tables vertex-tables-morph vertex-tables-wireframe)
    pkg_config(includedir --variable=includedir ${package})
    if(NOT includedir STREQUAL INCLUDEDIR)
      message(FATAL_ERROR "pkg-config gives ${package}'s include folder as ${includedir}, "
                          "not ${INCLUDEDIR}")
    endif()
  endforeach()
endif()

# Builds <program> by <compiler> from the sources after FROM with <flags>, and
# runs it.
function(build_and_run program compiler)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FROM;FLAGS")
  execute_process(COMMAND ${compiler} -o ${WORK_DIR}/${program} ${arg_FROM}
                          ${arg_FLAGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compiling ${program} with '${arg_FLAGS}' failed:\n${out}${err}")
  endif()
  execute_process(COMMAND ${WORK_DIR}/${program} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} failed its checks:\n${err}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
pkg_config(tables_flags --cflags vertex-tables)
build_and_run(consumer ${C_COMPILER}
  FROM ${CONSUMER_DIR}/consumer.c ${CONSUMER_DIR}/consumer_tables.c FLAGS ${tables_flags})
pkg_config(morph_flags --cflags --libs vertex-tables-morph)
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
list(APPEND morph_flags ${link_flags})
build_and_run(morph_consumer ${C_COMPILER}
  FROM ${CONSUMER_DIR}/morph_consumer.c FLAGS ${morph_flags})
build_and_run(morph_consumer_cxx ${CXX_COMPILER}
  FROM ${CONSUMER_DIR}/morph_consumer.cpp FLAGS ${morph_flags})
pkg_config(wireframe_flags --cflags --libs vertex-tables-wireframe)
list(APPEND wireframe_flags ${link_flags})
build_and_run(wireframe_consumer ${C_COMPILER}
  FROM ${CONSUMER_DIR}/wireframe_consumer.c FLAGS ${wireframe_flags})
build_and_run(wireframe_consumer_cxx ${CXX_COMPILER}
  FROM ${CONSUMER_DIR}/wireframe_consumer.cpp FLAGS ${wireframe_flags})

# <what>: the command after it, which must succeed.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
endfunction()

pkg_config(camera_tables --variable=cameratables vertex-tables-wireframe)
pkg_config(wireframe_dir --variable=wireframedir vertex-tables-wireframe)
set(screen_dir ${WORK_DIR}/own_screen)
file(REMOVE_RECURSE ${screen_dir})
file(MAKE_DIRECTORY ${screen_dir})
run("making own-screen's camera tables with ${camera_tables}" ${camera_tables} 160 120 80 56 200 200
    ${screen_dir}/camera_tables.c ${screen_dir}/camera_screen.h)
run("compiling own-screen" ${C_COMPILER} -o ${screen_dir}/own-screen -I ${screen_dir}
    ${CONSUMER_DIR}/../examples/own-screen/own_screen.c ${wireframe_dir}/camera.c
    ${wireframe_dir}/camera_8086.c ${screen_dir}/camera_tables.c ${wireframe_flags})
run("own-screen 350" ${screen_dir}/own-screen 350 ${screen_dir}/frame_350.pgm)
if(EXPECTED_FRAMES_DIR)
  run("comparing own-screen's frame 350 with the source tree's" ${CMAKE_COMMAND} -E compare_files
      ${screen_dir}/frame_350.pgm ${EXPECTED_FRAMES_DIR}/frame_350.pgm)
endif()

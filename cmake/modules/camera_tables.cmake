# The camera's tables for one screen, made at build time by camera-tables
# (wireframe/camera), which is built for the build machine even in
# a cross build, and the camera built with them.
#
#   vertex_tables_camera_tables(<name> SCREEN <width> <height>
#       CENTRE <x> <y> FOCAL <across> <down>
#       [SOURCES <variable>] [Z80_SOURCES <variable>] [INCLUDES <variable>]
#       [DEFINES <variable>] [DEPENDS <variable>] [Z80_BETWEEN <routine>])
#
# writes <name>-camera/camera_tables.c and camera_screen.h in the current
# binary folder. Where <name> is a target that compiles, the camera's
# sources join it, their folder its public include folders and the macro
# CAMERA_SCREEN, the screen's header, its public definitions; a program
# built by a small machine's own command takes them from the variables:
# SOURCES the C files to build, Z80_SOURCES those of SDCC's Z80 with its
# machine code (camera_z80.s), INCLUDES their folder, DEFINES the macro
# (name=value), DEPENDS the files and targets the build must wait for.
# camera_z80.s reaches the assembler through SDCC's preprocessor, sdcpp;
# with Z80_BETWEEN it calls that routine before each vertex, which may
# destroy AF, BC, DE and HL only. The
# screen's header is named by a macro, its path from wireframe/, not found
# in a folder of its own, for bcc's preprocessor takes four include folders
# at most. The focal lengths are pixels per unit
# times the depth (wireframe/camera/camera.h). An install's CMake package
# offers the same function (find_package(vertex_tables)), with the install's
# camera-tables, camera.c and headers.
include_guard(GLOBAL)

# The camera's folders, wherever the functions are called from: its C's,
# vertex_tables_camera_dir, and its headers', vertex_tables_camera_includes;
# wireframe/camera and wireframe/ in the source tree, and where the installed
# package's config says in an install (vertex_tablesConfig.cmake.in).
macro(vertex_tables_camera_folder)
  get_property(vertex_tables_camera_dir GLOBAL PROPERTY VERTEX_TABLES_CAMERA_SOURCE_DIR)
  get_property(vertex_tables_camera_includes GLOBAL PROPERTY VERTEX_TABLES_CAMERA_INCLUDE_DIR)
  if(NOT vertex_tables_camera_dir)
    set(vertex_tables_camera_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../wireframe/camera)
    cmake_path(NORMAL_PATH vertex_tables_camera_dir)
    cmake_path(GET vertex_tables_camera_dir PARENT_PATH vertex_tables_camera_includes)
  endif()
endmacro()

# <variable>: the command that runs camera-tables; <depends>: what builds it.
function(vertex_tables_camera_generator variable depends)
  vertex_tables_camera_folder()
  # An install's, built for the machine it was installed on.
  get_property(installed GLOBAL PROPERTY VERTEX_TABLES_CAMERA_SOURCE_DIR)
  if(installed)
    if(NOT TARGET vertex_tables::camera-tables)
      message(FATAL_ERROR "vertex-tables: this install holds no camera-tables, which makes the "
        "camera's tables: a cross build installs none; install a build for this machine")
    endif()
    set(${variable} $<TARGET_FILE:vertex_tables::camera-tables> PARENT_SCOPE)
    set(${depends} $<TARGET_FILE:vertex_tables::camera-tables> PARENT_SCOPE)
    return()
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    if(NOT TARGET camera-tables)
      add_subdirectory(${vertex_tables_camera_dir}
                       ${PROJECT_BINARY_DIR}/camera-tables)
    endif()
    set(${variable} $<TARGET_FILE:camera-tables> PARENT_SCOPE)
    set(${depends} camera-tables PARENT_SCOPE)
    return()
  endif()
  set(binary_dir ${PROJECT_BINARY_DIR}/build-machine-camera)
  set(${variable} ${binary_dir}/camera-tables${CMAKE_HOST_EXECUTABLE_SUFFIX} PARENT_SCOPE)
  set(${depends} vertex_tables_camera_build_machine PARENT_SCOPE)
  if(TARGET vertex_tables_camera_build_machine)
    return()
  endif()
  find_program(VERTEX_TABLES_BUILD_MACHINE_CC NAMES cc gcc clang NO_CMAKE_FIND_ROOT_PATH)
  find_program(VERTEX_TABLES_BUILD_MACHINE_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VERTEX_TABLES_BUILD_MACHINE_CC OR NOT VERTEX_TABLES_BUILD_MACHINE_CXX)
    message(FATAL_ERROR "vertex-tables: the camera's tables are made on the build machine, and "
      "no C and C++ compilers for it were found: install them (on Debian: apt-get install g++) "
      "or name them with -DVERTEX_TABLES_BUILD_MACHINE_CC= and -DVERTEX_TABLES_BUILD_MACHINE_CXX=")
  endif()
  include(ExternalProject)
  ExternalProject_Add(vertex_tables_camera_build_machine
    SOURCE_DIR ${vertex_tables_camera_dir}
    BINARY_DIR ${binary_dir}
    PREFIX ${PROJECT_BINARY_DIR}/build-machine-camera-steps
    CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CC --unset=CXX
      --unset=CFLAGS --unset=CXXFLAGS --unset=LDFLAGS
      ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=${VERTEX_TABLES_BUILD_MACHINE_CC}
      -DCMAKE_CXX_COMPILER=${VERTEX_TABLES_BUILD_MACHINE_CXX}
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY_RELEASE=${binary_dir}
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${binary_dir}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --config Release
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${binary_dir}/camera-tables${CMAKE_HOST_EXECUTABLE_SUFFIX}
    INSTALL_COMMAND ""
    EXCLUDE_FROM_ALL TRUE)
endfunction()

# <output>: camera_z80.s through sdcpp, calling <between> before each vertex
# where it is given. The assembler has no command-line definitions.
find_program(VERTEX_TABLES_SDCPP sdcpp)
function(vertex_tables_camera_z80 output between)
  vertex_tables_camera_folder()
  if(NOT VERTEX_TABLES_SDCPP)
    return()
  endif()
  set(definitions "")
  if(between)
    set(definitions -DCAMERA_Z80_BETWEEN=${between})
  endif()
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    # Quiet: the assembler's comments and af' are not C's.
    COMMAND ${VERTEX_TABLES_SDCPP} -w -P ${definitions} ${vertex_tables_camera_dir}/camera_z80.s
            ${output}
    DEPENDS ${vertex_tables_camera_dir}/camera_z80.s
    COMMENT "Preprocessing the camera's Z80 code"
    VERBATIM)
endfunction()

function(vertex_tables_camera_tables name)
  vertex_tables_camera_folder()
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
                        "SOURCES;Z80_SOURCES;INCLUDES;DEFINES;DEPENDS;Z80_BETWEEN"
                        "SCREEN;CENTRE;FOCAL")
  foreach(pair IN ITEMS SCREEN CENTRE FOCAL)
    list(LENGTH arg_${pair} count)
    if(NOT count EQUAL 2)
      message(FATAL_ERROR "vertex_tables_camera_tables(${name}): ${pair} takes two numbers")
    endif()
  endforeach()
  vertex_tables_camera_generator(generator generator_depends)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-camera)
  set(tables ${dir}/camera_tables.c)
  set(header ${dir}/camera_screen.h)
  add_custom_command(
    OUTPUT ${tables} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${generator} ${arg_SCREEN} ${arg_CENTRE} ${arg_FOCAL} ${tables} ${header}
    DEPENDS ${generator_depends}
    COMMENT "Making the camera's tables for ${name}'s screen"
    VERBATIM)
  # The 8086's code is built everywhere, and is code only where
  # camera_precision.h takes it.
  set(sources ${tables} ${vertex_tables_camera_dir}/camera.c
      ${vertex_tables_camera_dir}/camera_8086.c)
  set(z80_sources ${tables} ${vertex_tables_camera_dir}/camera.c ${dir}/camera_z80.s)
  if(arg_Z80_SOURCES)
    vertex_tables_camera_z80(${dir}/camera_z80.s "${arg_Z80_BETWEEN}")
  endif()
  set(includes ${vertex_tables_camera_includes})
  # From camera.h's folder, where every preprocessor looks first: bcc's
  # takes no absolute path from a header found in a folder given by path.
  cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${includes} OUTPUT_VARIABLE from_camera)
  set(defines "CAMERA_SCREEN=\"${from_camera}\"")
  # A target too, for a program built in another folder, which a file made
  # here cannot make wait.
  add_custom_target(${name}_camera_tables DEPENDS ${tables} ${header})
  set(depends ${tables} ${header} ${includes}/camera.h ${includes}/camera_precision.h
      ${name}_camera_tables)
  if(TARGET ${name})
    get_target_property(type ${name} TYPE)
    if(NOT type STREQUAL "UTILITY")
      target_sources(${name} PRIVATE ${sources})
      add_dependencies(${name} ${name}_camera_tables)
      target_include_directories(${name} PUBLIC ${includes})
      target_compile_definitions(${name} PUBLIC ${defines})
    endif()
  endif()
  foreach(kind IN ITEMS SOURCES Z80_SOURCES INCLUDES DEFINES DEPENDS)
    if(arg_${kind})
      string(TOLOWER ${kind} list)
      set(${arg_${kind}} ${${list}} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

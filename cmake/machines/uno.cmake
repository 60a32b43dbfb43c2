# An Arduino Uno, an ATmega328P (cmake/machines/avr.cmake): sketches built as
# a user builds them, with Debian's Arduino core through arduino-mk, against
# the Arduino library unpacked from its zip (target arduino-library), and C
# built as that core builds it; simavr runs both.
#
#   vertex_tables_uno_add_sketches(<target> <dir> SKETCHES <folder>... [DEPENDS <file>...]
#       [UNPACKED <file>...] [CPPFLAGS <flag>...])
#       unpacks the library into <dir>/libraries (UNPACKED: the files of it
#       that other programs build from) and builds each sketch
#       folder's <name>.ino into <dir>/<name>/<name>.elf, as target <target>
#       of every build, where the tools were found; <dir>/Makefile is the
#       sketches' own, which vertex_tables_uno_make_sketch runs again, with
#       CPPFLAGS beside the core's flags.
#   vertex_tables_uno_make_sketch(<variable> <dir> <folder> <objects>)
#       <variable>: the command that builds the sketch in <folder> by
#       <dir>/Makefile, its objects and ELF in <objects>.
#   vertex_tables_uno_add_program(<target> OUTPUT <file.elf> SOURCES <file>...
#       [INCLUDES ...] [DEFINES ...] [DEPENDS ...])
#       OUTPUT built from C and assembly SOURCES as the Arduino core builds C.
#   vertex_tables_uno_add_test(<test> PROGRAM <file.elf> EXPECTED <file>... [TIMEOUT <s>])
#       runs PROGRAM under simavr, whose serial port must print the EXPECTED lines.
#   vertex_tables_uno_add_harness(<target> SOURCES <file>... [LIBRARIES <target>...])
#       a program of the build machine that runs a Uno's program on
#       libsimavr, its parts (simavr/parts/) among it, where libsimavr-dev is
#       installed (vertex_tables_uno_harness_found).
#   vertex_tables_uno_add_display_harness(<target>)
#       the harness of the MorphDisplay sketch (tests/uno-display): its
#       native drawing through the camera at the AVR's precision with the
#       tables of the Arduino library's screen, and the camera in double.
include_guard(DIRECTORY)
include(${CMAKE_CURRENT_LIST_DIR}/avr.cmake)

find_file(VERTEX_TABLES_ARDUINO_MK Arduino.mk PATHS /usr/share/arduino NO_DEFAULT_PATH)
find_path(VERTEX_TABLES_ARDUINO_CORE Arduino.h
          PATHS /usr/share/arduino/hardware/arduino/avr/cores/arduino NO_DEFAULT_PATH)
find_program(VERTEX_TABLES_MAKE NAMES make gmake)
find_program(VERTEX_TABLES_ZIP zip)
set(vertex_tables_uno_build_needs ${vertex_tables_avr_build_needs} VERTEX_TABLES_ARDUINO_MK
    VERTEX_TABLES_ARDUINO_CORE VERTEX_TABLES_MAKE VERTEX_TABLES_ZIP)
set(vertex_tables_uno_needs ${vertex_tables_uno_build_needs} VERTEX_TABLES_SIMAVR
    VERTEX_TABLES_AVR_SIZE)
vertex_tables_machine_found(vertex_tables_uno_can_build ${vertex_tables_uno_build_needs})
vertex_tables_machine_found(vertex_tables_uno_found ${vertex_tables_uno_needs})
find_path(VERTEX_TABLES_SIMAVR_INCLUDE simavr/parts/ssd1306_virt.h)
find_library(VERTEX_TABLES_SIMAVR_LIBRARY simavr)
find_library(VERTEX_TABLES_SIMAVR_PARTS simavrparts)
set(vertex_tables_uno_harness_needs ${vertex_tables_uno_build_needs} VERTEX_TABLES_SIMAVR_INCLUDE
    VERTEX_TABLES_SIMAVR_LIBRARY VERTEX_TABLES_SIMAVR_PARTS)
vertex_tables_machine_found(vertex_tables_uno_harness_found ${vertex_tables_uno_harness_needs})
vertex_tables_machine_install(vertex_tables_uno_install avr uno)

# C as the Arduino core builds it for the Uno.
set(vertex_tables_uno_c_options -mmcu=atmega328p -DF_CPU=16000000UL -Os -std=gnu11 -flto
    ${vertex_tables_avr_warnings} -ffunction-sections -fdata-sections -Wl,--gc-sections)

set(vertex_tables_uno_zip $<TARGET_PROPERTY:arduino-library,VERTEX_TABLES_ZIP>)

function(vertex_tables_uno_add_sketches target dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SKETCHES;DEPENDS;UNPACKED;CPPFLAGS")
  list(JOIN arg_CPPFLAGS " " cppflags)
  if(NOT vertex_tables_uno_can_build OR NOT TARGET arduino-library)
    return()
  endif()
  # Written only when it changes, so that configuring again rebuilds nothing.
  set(libraries ${dir}/libraries)
  file(CONFIGURE OUTPUT ${dir}/Makefile @ONLY CONTENT "\
BOARD_TAG = uno
USER_LIB_PATH = @libraries@
ARDUINO_QUIET = 1
# Debian's core does not build with Debian's avr-gcc 5.4 as it stands:
# WString.cpp wants DECIMAL_DIG, which that compiler's float.h gives to C
# only.
CPPFLAGS += -DDECIMAL_DIG=17 @cppflags@
include @VERTEX_TABLES_ARDUINO_MK@
# The core's Print.cpp uses prog_char, which that avr-libc deprecates.
$(OBJDIR)/core/Print.cpp.o: CPPFLAGS += -Wno-deprecated-declarations
")
  set(programs "")
  set(objects "")
  set(builds "")
  foreach(folder IN LISTS arg_SKETCHES)
    get_filename_component(name ${folder} NAME)
    list(APPEND programs ${dir}/${name}/${name}.elf)
    list(APPEND objects ${dir}/${name})
    vertex_tables_uno_make_sketch(command ${dir} ${folder} ${dir}/${name})
    list(APPEND builds COMMAND ${command})
  endforeach()
  add_custom_command(
    OUTPUT ${programs}
    BYPRODUCTS ${arg_UNPACKED}
    # The unpacked files are dated by the release, before any object.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${libraries} ${objects}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${libraries}
    COMMAND ${CMAKE_COMMAND} -E chdir ${libraries}
            ${CMAKE_COMMAND} -E tar xf ${vertex_tables_uno_zip}
    ${builds}
    DEPENDS ${vertex_tables_uno_zip} ${dir}/Makefile ${arg_DEPENDS}
    WORKING_DIRECTORY ${dir}
    COMMENT "Building sketches for the Uno with arduino-mk in ${dir}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${programs})
  add_dependencies(${target} arduino-library)
endfunction()

# A make of its own, not one of this build's jobs; the program alone, without
# the hex file whose making prints its size.
function(vertex_tables_uno_make_sketch variable dir folder objects)
  get_filename_component(name ${folder} NAME)
  set(${variable} ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS ${VERTEX_TABLES_MAKE} -s -C ${folder}
      -f ${dir}/Makefile TARGET=${name} OBJDIR=${objects} ${objects}/${name}.elf PARENT_SCOPE)
endfunction()

function(vertex_tables_uno_add_program target)
  vertex_tables_avr_add_program(${target} MCU atmega328p OPTIONS ${vertex_tables_uno_c_options}
                                ${ARGN})
endfunction()

function(vertex_tables_uno_add_test name)
  vertex_tables_machine_add_test(${name} RUN ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/avr_run.cmake
    RUNNER ${VERTEX_TABLES_SIMAVR} MCU atmega328p NEEDS ${vertex_tables_uno_needs}
    INSTALL ${vertex_tables_uno_install} ${ARGN})
endfunction()

function(vertex_tables_uno_add_harness target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT vertex_tables_uno_harness_found)
    return()
  endif()
  add_executable(${target} ${arg_SOURCES})
  target_include_directories(${target} PRIVATE ${VERTEX_TABLES_SIMAVR_INCLUDE}/simavr)
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} ${VERTEX_TABLES_SIMAVR_PARTS}
                                          ${VERTEX_TABLES_SIMAVR_LIBRARY})
endfunction()

function(vertex_tables_uno_add_display_harness target)
  set(dir ${PROJECT_SOURCE_DIR}/tests/uno-display)
  include(${dir}/harness_sources.cmake)
  vertex_tables_uno_add_harness(${target}
    SOURCES ${vertex_tables_display_harness_sources} ${dir}/model_frames.cpp
            ${PROJECT_SOURCE_DIR}/wireframe/pages_frame.c
    LIBRARIES vertex_tables_small_screen vertex_tables::headers)
  if(NOT TARGET ${target})
    return()
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/modules/camera_tables.cmake)
  get_target_property(screen arduino-library VERTEX_TABLES_SCREEN)
  vertex_tables_camera_tables(${target} ${screen})
  target_compile_definitions(${target} PRIVATE CAMERA_PRECISION_WORD)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/camera)
  set_target_properties(${target} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
endfunction()

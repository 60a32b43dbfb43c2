# Release packages, made by CPack from the install rules, named as their users
# look for them and versioned by project() alone:
#   vertex-tables_1.0.0_amd64.deb            a build with VERTEX_TABLES_DEBIAN_PACKAGE
#   vertex-tables-dbgsym_1.0.0_amd64.deb     (the package preset), for /usr, and
#                                             its debug symbols
#   vertex-tables-1.0.0-linux-x86_64.tar.gz  the install tree of any other Linux build;
#                                             the package preset makes one in linux-archive/
#   vertex-tables-1.0.0-win64.zip            the install tree of a Windows build
#   vertex-tables-1.0.0.tar.gz               the source: cpack --config CPackSourceConfig.cmake
# Every time stamp in them is SOURCE_DATE_EPOCH (package/source_date_epoch.cmake).
# CPack makes each; package/remake_packages.cmake then packs it again in an
# order, with modes and owners that no builder's file system, umask or user
# decides, and lists its SHA-256 in SHA256SUMS beside it.
if(NOT VERTEX_TABLES_MAINTAINER MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "vertex-tables: VERTEX_TABLES_MAINTAINER is '${VERTEX_TABLES_MAINTAINER}', "
                      "not \"Name <address>\"")
endif()
set(CPACK_PACKAGE_NAME vertex-tables)
set(CPACK_PACKAGE_VENDOR "the vertex-tables authors")
set(CPACK_PACKAGE_CONTACT "${VERTEX_TABLES_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "vertex tables of a grid, a cylinder, a sphere and a torus as C headers")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "vertex-tables writes four C headers, each one array of short: the x, y and"
  "z of 357 vertices of a flat grid, a cylinder, a sphere and a torus, sampled"
  "on the same 17 by 21 grid in the same order, so that a program morphs one"
  "shape into another by blending matching vertices. The values are computed"
  "exactly, and every platform writes the same bytes."
  ""
  "This package holds the program, the four headers in"
  "/usr/include/vertex-tables, a CMake package (find_package(vertex_tables))"
  "and a pkg-config file that give them to a build, and the manual page;"
  "and the blend of one table towards another, exact where int has 16 bits:"
  "morph.h, a static library for this machine, and its sources, with the"
  "6502's, the Z80's and the AVR's own code, in /usr/share/vertex-tables/morph;"
  "and what every screen's drawing of the morph takes, the edges, the loop's"
  "schedule and its tables in order: wireframe.h, a static library for this"
  "machine, and its sources, in /usr/share/vertex-tables/wireframe.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
# The Debian package keeps its debug symbols for its -dbgsym package, split off
# when it is packed again.
if(NOT VERTEX_TABLES_DEBIAN_PACKAGE)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/remake_packages.cmake)
# Read by cpack itself for every package it makes: sets SOURCE_DATE_EPOCH.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(CPACK_VERTEX_TABLES_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_VERTEX_TABLES_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_VERTEX_TABLES_STRIP ${CMAKE_STRIP})
set(CPACK_VERTEX_TABLES_READELF ${CMAKE_READELF})

if(VERTEX_TABLES_DEBIAN_PACKAGE)
  # Debian's own file name, vertex-tables_<version>_<architecture>.deb, and a
  # program linked as Debian links its own: its Depends come from the
  # libraries it loads, by dpkg-shlibdeps.
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  find_program(VERTEX_TABLES_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(VERTEX_TABLES_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT VERTEX_TABLES_DPKG_SHLIBDEPS OR NOT VERTEX_TABLES_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "vertex-tables: the Debian package is built with dpkg-buildflags' "
                        "flags and its Depends worked out by dpkg-shlibdeps, which are not "
                        "installed (on Debian: apt-get install dpkg-dev)")
  endif()
  # Debian's flags, all its hardening among them, read in the source folder so
  # that the file prefix maps take it, and every path below it, out of the
  # program and its debug symbols. Flags set here apply to every target of
  # this folder and below, as CMake reads them when it generates the build.
  set(flag_variables CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  foreach(flags IN LISTS flag_variables)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${VERTEX_TABLES_DPKG_BUILDFLAGS} --get ${flags}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE debian_${flags}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_C_FLAGS " ${debian_CPPFLAGS} ${debian_CFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(CPACK_GENERATOR ZIP)
  find_program(VERTEX_TABLES_ZIP zip)
  if(NOT VERTEX_TABLES_ZIP)
    message(FATAL_ERROR "vertex-tables: the Windows archive is packed by zip, which is not "
                        "installed (on Debian: apt-get install zip)")
  endif()
  set(CPACK_VERTEX_TABLES_ZIP ${VERTEX_TABLES_ZIP})
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win32)
  endif()
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} processor)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-linux-${processor})
endif()

# The source as it is kept: one top folder holding the files git tracks, and
# SOURCE_DATE_EPOCH, the commit's time, which dates a build of the unpacked
# source as one of the clone. Where there is no git, the tree without its
# build folders (an unpacked source archive).
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*?()^$|\\\\{}])" "\\\\\\1" source_dir_pattern ${PROJECT_SOURCE_DIR})
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_dir_pattern}/[.]git(/|$)"
    "^${source_dir_pattern}/build/"
    "^${source_dir_pattern}/out/")

include(CPack)

if(VERTEX_TABLES_DEBIAN_PACKAGE)
  # The Linux archive for other distributions: the install tree of a plain
  # build of this source, made in linux-archive/ by this same build and packed
  # by that build's own CPack (the package preset does both). Its program is
  # built with the Debian package's flags, and links GCC's C++ and support
  # libraries statically (their notices go with it) but the C library as
  # every program of the system does: a C library linked in would bind the
  # archive to the terms of its licence for static linking, and starts no
  # faster from a folder the system does not know. The CMake package goes in
  # lib/, where find_package looks on every distribution.
  include(ExternalProject)
  include(${CMAKE_CURRENT_LIST_DIR}/../modules/program_build_settings.cmake)
  # The build type given last is the one taken: None, as the flags are
  # dpkg-buildflags' own.
  vertex_tables_program_build_settings(archive_settings
    -DCMAKE_BUILD_TYPE=None
    -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    "-DCMAKE_C_FLAGS=${CMAKE_C_FLAGS}"
    "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS} -static-libstdc++ -static-libgcc"
    -DVERTEX_TABLES_NOTICES=gcc-runtime
    -DVERTEX_TABLES_ARDUINO_LIBRARY=OFF
    -DVERTEX_TABLES_STATIC_LINK=OFF
    -DCMAKE_INSTALL_LIBDIR=lib)
  ExternalProject_Add(vertex_tables_linux_archive
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/linux-archive
    PREFIX ${PROJECT_BINARY_DIR}/linux-archive-steps
    CMAKE_ARGS ${archive_settings}
    # The sub-build decides for itself whether anything changed.
    BUILD_ALWAYS TRUE
    INSTALL_COMMAND "")
endif()

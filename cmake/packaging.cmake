# Release packages, made by CPack from the install rules, named as their users
# look for them and versioned by project() alone:
#   vertex-tables_1.0.0_amd64.deb            a build with VERTEX_TABLES_DEBIAN_PACKAGE
#                                             (the package preset), for /usr
#   vertex-tables-1.0.0-linux-x86_64.tar.gz  the install tree of any other Linux build;
#                                             the package preset makes one in linux-archive/
#   vertex-tables-1.0.0-win64.zip            the install tree of a Windows build
#   vertex-tables-1.0.0.tar.gz               the source: cpack --config CPackSourceConfig.cmake
# Every time stamp in them is SOURCE_DATE_EPOCH (package/source_date_epoch.cmake).
set(CPACK_PACKAGE_NAME vertex-tables)
set(CPACK_PACKAGE_VENDOR "the vertex-tables authors")
set(CPACK_PACKAGE_CONTACT
    "vertex-tables maintainers <maintainers@users.noreply.c-seed-3f9743a4.example>")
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
  "and a pkg-config file that give them to a build, and the manual page.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
# With any umask, folders are packed as every package has them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package/folder_modes.cmake)
# Read by cpack itself for every package it makes: sets SOURCE_DATE_EPOCH.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package/source_date_epoch.cmake)
set(CPACK_VERTEX_TABLES_SOURCE_DIR ${PROJECT_SOURCE_DIR})

if(VERTEX_TABLES_DEBIAN_PACKAGE)
  # Debian's own file name, vertex-tables_<version>_<architecture>.deb, and a
  # program linked as Debian links its own: its Depends come from the
  # libraries it loads, by dpkg-shlibdeps.
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  find_program(VERTEX_TABLES_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VERTEX_TABLES_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "vertex-tables: the Debian package's Depends are worked out by "
                        "dpkg-shlibdeps, which is not installed "
                        "(on Debian: apt-get install dpkg-dev)")
  endif()
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(CPACK_GENERATOR ZIP)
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

# The source as it is kept: one top folder, and none of git's files, the build
# folders or anything else that a build makes.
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
  # build of this source with the program linked statically, made in
  # linux-archive/ by this same build and packed by that build's own CPack
  # (the package preset does both). The CMake package goes in lib/, where
  # find_package looks on every distribution.
  include(ExternalProject)
  include(${CMAKE_CURRENT_LIST_DIR}/program_build_settings.cmake)
  vertex_tables_program_build_settings(archive_settings
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DVERTEX_TABLES_STATIC_LINK=ON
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

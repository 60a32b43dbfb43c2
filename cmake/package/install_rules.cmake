# What `cmake --install` puts under the prefix, in GNUInstallDirs folders:
#   bin/vertex-tables                             the program
#   include/vertex-tables/{flat,cylinder,sphere,torus}.h, vertex_tables.h, morph.h
#   include/vertex-tables/wireframe.h and the headers it includes
#   lib/libvertex-tables-morph.a                  the blend, built for this machine
#   lib/libvertex-tables-wireframe.a              the drawing, built for this machine
#   lib/cmake/vertex_tables/                      the CMake package: find_package(vertex_tables)
#                                                 gives vertex_tables::headers,
#                                                 vertex_tables::morph,
#                                                 vertex_tables::wireframe and
#                                                 vertex_tables::vertex-tables
#   share/pkgconfig/vertex-tables.pc              Cflags: -I${includedir}/vertex-tables
#   lib/pkgconfig/vertex-tables-morph.pc          the same Cflags, and the blend's Libs
#   lib/pkgconfig/vertex-tables-wireframe.pc      the drawing's Libs, and the blend's
#   share/vertex-tables/morph/                    the blend's sources: morph.c, and each
#                                                 machine's own code for its compiler
#   share/vertex-tables/wireframe/                the drawing's sources, and each
#                                                 machine's own code for its compiler,
#                                                 the camera's camera.c, camera_8086.c, camera_z80.s
#                                                 and camera_6502.s among them
#   libexec/vertex-tables/camera-tables           the camera's host program, which makes
#                                                 a screen's tables: a helper of the
#                                                 build, not a command of the user's
#   share/man/man1/vertex-tables.1                the manual page
#   share/doc/vertex-tables/LICENSE, README.md    (beside the program on Windows)
#   share/doc/vertex-tables/docs/                 the pages of docs/ that it links to
#   share/doc/vertex-tables/NOTICE-<name>.txt     the notices of what the program
#                                                 links statically (cmake/package/notices)
# Every file finds the others relative to its own place, so the prefix can be
# moved after the install. Any of these folders may instead be absolute, as
# Nix and Guix give them (CMAKE_INSTALL_INCLUDEDIR=/store/...-dev/include):
# then the files name it by its full path, and that part does not move.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Names as generic as flat.h get a folder of their own, never include/ itself.
set(vertex_tables_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/vertex-tables)
set(vertex_tables_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vertex_tables)

# A system folder to the consumer here too, even to one that takes imported
# folders as its own (NO_SYSTEM_FROM_IMPORTED). The prefix is written out
# before a relative folder: the export puts it there in the include folders,
# but not in the system ones.
if(IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
  set(vertex_tables_installed_include_dir ${vertex_tables_include_dir})
else()
  set(vertex_tables_installed_include_dir $<INSTALL_PREFIX>/${vertex_tables_include_dir})
endif()
target_include_directories(vertex_tables_headers SYSTEM INTERFACE
  $<INSTALL_INTERFACE:${vertex_tables_installed_include_dir}>)
set_target_properties(vertex_tables_headers PROPERTIES EXPORT_NAME headers)

install(TARGETS vertex-tables vertex_tables_headers vertex_tables_morph vertex_tables_wireframe
        EXPORT vertex_tables_targets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${vertex_tables_outputs} ${VERTEX_TABLES_DECLARATIONS}
              ${PROJECT_SOURCE_DIR}/morph/morph.h
        DESTINATION ${vertex_tables_include_dir})
# The blend's sources, for a program built by a compiler of another machine:
# morph.c and morph_walk.c, and the code of the machines with their own
# (morph_machine.h).
set(vertex_tables_morph_source_dir ${CMAKE_INSTALL_DATADIR}/vertex-tables/morph)
install(FILES ${PROJECT_SOURCE_DIR}/morph/morph.c ${PROJECT_SOURCE_DIR}/morph/morph_walk.c
              ${PROJECT_SOURCE_DIR}/morph/morph_machine.h ${PROJECT_SOURCE_DIR}/morph/morph_6502.s
              ${PROJECT_SOURCE_DIR}/morph/morph_walk_6502.s ${PROJECT_SOURCE_DIR}/morph/morph_z80.s
              ${PROJECT_SOURCE_DIR}/morph/morph_walk_z80.s
              ${PROJECT_SOURCE_DIR}/morph/morph_avr.S ${PROJECT_SOURCE_DIR}/morph/morph_avr.inc
        DESTINATION ${vertex_tables_morph_source_dir})
# The drawing's files likewise, whatever wireframe/ lists: what its library
# compiles, and what a program compiles itself (wireframe/CMakeLists.txt),
# the headers beside the tables' and the rest beside the blend's sources.
set(vertex_tables_wireframe_source_dir ${CMAKE_INSTALL_DATADIR}/vertex-tables/wireframe)
get_target_property(wireframe_folder vertex_tables_wireframe SOURCE_DIR)
get_target_property(wireframe_sources vertex_tables_wireframe SOURCES)
get_target_property(wireframe_program_sources vertex_tables_wireframe
                    VERTEX_TABLES_PROGRAM_SOURCES)
list(APPEND wireframe_sources ${wireframe_program_sources})
list(TRANSFORM wireframe_sources PREPEND ${wireframe_folder}/ REGEX "^[^/]")
set(wireframe_headers ${wireframe_sources})
list(FILTER wireframe_headers INCLUDE REGEX "[.]h$")
list(FILTER wireframe_sources EXCLUDE REGEX "[.]h$")
install(FILES ${wireframe_headers} DESTINATION ${vertex_tables_include_dir})
install(FILES ${wireframe_sources} DESTINATION ${vertex_tables_wireframe_source_dir})
# The camera, built with a screen's tables by the program that draws on it:
# its headers and its C likewise, and camera-tables, which makes those
# tables, where a package keeps the programs that its own tools run rather
# than on PATH. Built for this machine, it is installed by a build for this
# machine alone: a cross build's install holds the camera's files without it.
install(FILES ${PROJECT_SOURCE_DIR}/wireframe/camera.h
              ${PROJECT_SOURCE_DIR}/wireframe/camera_precision.h
        DESTINATION ${vertex_tables_include_dir})
install(FILES ${PROJECT_SOURCE_DIR}/wireframe/camera/camera.c
              ${PROJECT_SOURCE_DIR}/wireframe/camera/camera_8086.c
              ${PROJECT_SOURCE_DIR}/wireframe/camera/camera_z80.s
              ${PROJECT_SOURCE_DIR}/wireframe/camera/camera_6502.s
        DESTINATION ${vertex_tables_wireframe_source_dir})
include(${PROJECT_SOURCE_DIR}/cmake/modules/camera_tables.cmake)
set(vertex_tables_camera_tables_dir ${CMAKE_INSTALL_LIBEXECDIR}/vertex-tables)
if(NOT CMAKE_CROSSCOMPILING)
  vertex_tables_camera_generator(camera_tables_command camera_tables_target)
  install(TARGETS camera-tables EXPORT vertex_tables_targets
          RUNTIME DESTINATION ${vertex_tables_camera_tables_dir})
endif()

install(EXPORT vertex_tables_targets NAMESPACE vertex_tables::
        FILE vertex_tablesTargets.cmake DESTINATION ${vertex_tables_package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/vertex_tablesConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
# The config finds the camera's files from its own folder, as moved, or by
# their full paths where they were configured so.
set(vertex_tables_camera_source_dir ${vertex_tables_wireframe_source_dir})
set(vertex_tables_camera_include_dir ${vertex_tables_include_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vertex_tablesConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/vertex_tablesConfig.cmake
  INSTALL_DESTINATION ${vertex_tables_package_dir}
  PATH_VARS vertex_tables_camera_source_dir vertex_tables_camera_include_dir
  NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vertex_tablesConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/vertex_tablesConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/modules/camera_tables.cmake
        DESTINATION ${vertex_tables_package_dir})

# pkg-config's files find the prefix from their own folder (${pcfiledir}).
# The headers fit every architecture, so vertex-tables.pc goes where such
# files go; vertex-tables-morph.pc and vertex-tables-wireframe.pc name
# libraries built for this one, and go beside them. Where any folder is absolute, the one cannot be found from
# the other, and the files name the prefix and the folders by their full
# paths, as configured; so does a Debian package's, which is never moved, so
# that its users see -I/usr/include/vertex-tables.
set(vertex_tables_pkgconfig_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
set(vertex_tables_morph_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR}
   OR IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR} OR VERTEX_TABLES_DEBIAN_PACKAGE)
  set(pkgconfig_prefix ${CMAKE_INSTALL_PREFIX})
  set(morph_pkgconfig_prefix ${CMAKE_INSTALL_PREFIX})
  set(pkgconfig_includedir ${CMAKE_INSTALL_FULL_INCLUDEDIR})
  set(pkgconfig_libdir ${CMAKE_INSTALL_FULL_LIBDIR})
  set(pkgconfig_morphdir ${CMAKE_INSTALL_FULL_DATADIR}/vertex-tables/morph)
  set(pkgconfig_wireframedir ${CMAKE_INSTALL_FULL_DATADIR}/vertex-tables/wireframe)
  set(pkgconfig_camera_tables ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vertex-tables/camera-tables)
else()
  # <variable>: ${pcfiledir} and the steps up from folder <pc_dir> to the prefix.
  function(vertex_tables_pkgconfig_prefix variable pc_dir)
    file(RELATIVE_PATH to_prefix /prefix/${pc_dir} /prefix)
    string(REGEX REPLACE "/$" "" to_prefix "${to_prefix}")
    set(${variable} "\${pcfiledir}/${to_prefix}" PARENT_SCOPE)
  endfunction()
  vertex_tables_pkgconfig_prefix(pkgconfig_prefix ${vertex_tables_pkgconfig_dir})
  vertex_tables_pkgconfig_prefix(morph_pkgconfig_prefix ${vertex_tables_morph_pkgconfig_dir})
  set(pkgconfig_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  set(pkgconfig_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(pkgconfig_morphdir "\${prefix}/${vertex_tables_morph_source_dir}")
  set(pkgconfig_wireframedir "\${prefix}/${vertex_tables_wireframe_source_dir}")
  set(pkgconfig_camera_tables "\${prefix}/${vertex_tables_camera_tables_dir}/camera-tables")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vertex-tables.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables.pc
        DESTINATION ${vertex_tables_pkgconfig_dir})
configure_file(${CMAKE_CURRENT_LIST_DIR}/vertex-tables-morph.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables-morph.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables-morph.pc
        DESTINATION ${vertex_tables_morph_pkgconfig_dir})
configure_file(${CMAKE_CURRENT_LIST_DIR}/vertex-tables-wireframe.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables-wireframe.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vertex-tables-wireframe.pc
        DESTINATION ${vertex_tables_morph_pkgconfig_dir})

# The manual page names the release as project() does and is dated as the
# packages are, by the newest entry of CHANGELOG.md, which must be this
# version's; neither is written in the page itself.
include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
vertex_tables_newest_release(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION}
                             VERTEX_TABLES_RELEASE_DATE)
set(vertex_tables_man_page ${CMAKE_CURRENT_BINARY_DIR}/man/vertex-tables.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/vertex-tables.1.in ${vertex_tables_man_page} @ONLY)

# The manual page, and the licence that goes with every copy: beside the
# program on Windows, with the other documents elsewhere. A Debian package
# holds them in its own form instead.
if(VERTEX_TABLES_DEBIAN_PACKAGE)
  include(${CMAKE_CURRENT_LIST_DIR}/debian_files.cmake)
else()
  install(FILES ${vertex_tables_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(WIN32)
    set(vertex_tables_doc_dir .)
  else()
    set(vertex_tables_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vertex-tables)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${vertex_tables_doc_dir})
  # The pages and pictures the README links to, and those they link to, in
  # the same places beside it.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${vertex_tables_doc_dir}/docs)
  # What the program links statically besides its own code: given by a build
  # that links so (the Linux archive's), and MinGW's static runtime, which
  # the Windows toolchain links, C++ threads and all.
  set(VERTEX_TABLES_NOTICES "" CACHE STRING
      "Notices in cmake/package/notices/ of what the program links statically, to install")
  set(notices ${VERTEX_TABLES_NOTICES})
  if(MINGW AND CMAKE_EXE_LINKER_FLAGS MATCHES "(^| )-static( |$)")
    list(APPEND notices gcc-runtime winpthreads)
  endif()
  list(REMOVE_DUPLICATES notices)
  foreach(notice IN LISTS notices)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/notices/${notice}.txt
            DESTINATION ${vertex_tables_doc_dir} RENAME NOTICE-${notice}.txt)
  endforeach()
endif()

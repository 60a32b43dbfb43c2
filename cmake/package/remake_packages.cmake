# Run by cpack once it has made its package (CPACK_POST_BUILD_SCRIPTS): packs
# the package again from the files cpack staged, so that it is the same bytes
# whoever builds it, wherever and under whatever umask (pack_archive.cmake),
# then lists every package of the folder with its SHA-256 in SHA256SUMS, which
# `sha256sum -c SHA256SUMS` checks. The Debian package is made again by
# dpkg-deb, its debug symbols split off into the -dbgsym package
# (debian_package.cmake); the source archive holds the files git tracks and
# SOURCE_DATE_EPOCH.
include(${CMAKE_CURRENT_LIST_DIR}/pack_archive.cmake)
set(epoch $ENV{SOURCE_DATE_EPOCH})
set(staged ${CPACK_TEMPORARY_DIRECTORY})

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.]deb$")
    include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
  elseif(package MATCHES "[.]zip$")
    vertex_tables_pack_zip(${staged} ${package} ${epoch} ${CPACK_VERTEX_TABLES_ZIP})
  else()
    if(CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
      include(${CMAKE_CURRENT_LIST_DIR}/source_files.cmake)
    endif()
    vertex_tables_pack_tgz(${staged} ${package} ${epoch})
  endif()
endforeach()

# cpack copies the packages of this run into the folder after this script: their
# sums are taken here, the others' from the folder.
file(GLOB packages ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}[-_]*.deb
     ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-*.tar.gz
     ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-*.zip)
set(names "")
foreach(package IN LISTS CPACK_PACKAGE_FILES packages)
  get_filename_component(name ${package} NAME)
  if(NOT name IN_LIST names)
    list(APPEND names ${name})
    set(path_of_${name} ${package})
  endif()
endforeach()
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  file(SHA256 ${path_of_${name}} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")

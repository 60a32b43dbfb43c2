# Included by remake_packages.cmake for the Debian package ${package}, as cpack
# made it: its control fields (Depends worked out by dpkg-shlibdeps) and its
# files, the program with its debug symbols. Made again by dpkg-deb, as
# Debian's own tools make packages:
#   - the program and camera-tables, its helper in /usr/libexec/, stripped as
#     dh_strip strips them, their debug symbols in vertex-tables-dbgsym, in
#     /usr/lib/debug/.build-id/, found by build ID;
#     the blend's and the drawing's static libraries stripped of their debug
#     symbols, as dh_strip strips one;
#   - folders rwxr-xr-x, the programs rwxr-xr-x, every other file rw-r--r--,
#     all owned by root and dated SOURCE_DATE_EPOCH, in the order of their
#     names (dpkg-deb's), md5sums listing every file;
#   - Installed-Size by dpkg-gencontrol's rule: each file's size in KiB,
#     rounded up, and 1 for every other entry, the top folder among them, so
#     that no file system's folder sizes count.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/remade)
set(tree ${work}/package)
set(debug_tree ${work}/dbgsym)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND dpkg-deb -f ${package} OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb -x ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "(^|\n)Installed-Size: [^\n]*" "" control "${control}")
string(REGEX MATCH "(^|\n)Package: ([^\n]*)" _ "${control}")
set(name ${CMAKE_MATCH_2})
string(REGEX MATCH "(^|\n)Version: ([^\n]*)" _ "${control}")
set(version ${CMAKE_MATCH_2})
string(REGEX MATCH "(^|\n)Architecture: ([^\n]*)" _ "${control}")
set(architecture ${CMAKE_MATCH_2})
string(REGEX MATCH "(^|\n)Maintainer: ([^\n]*)" _ "${control}")
set(maintainer ${CMAKE_MATCH_2})

# The programs: the one on the PATH, and the helpers that the package's own
# tools run (camera-tables), each stripped alike, with its debug symbols.
file(GLOB helpers ${tree}/usr/libexec/${name}/*)
set(build_ids "")
foreach(program IN ITEMS ${tree}/usr/bin/${name} ${helpers})
  execute_process(COMMAND ${CPACK_VERTEX_TABLES_READELF} -n ${program} OUTPUT_VARIABLE notes
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build ID, by which its debug symbols are found")
  endif()
  list(APPEND build_ids ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  set(debug_file ${debug_tree}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  get_filename_component(debug_dir ${debug_file} DIRECTORY)
  file(MAKE_DIRECTORY ${debug_dir})
  execute_process(COMMAND ${CPACK_VERTEX_TABLES_OBJCOPY} --only-keep-debug
                          --compress-debug-sections ${program} ${debug_file}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_VERTEX_TABLES_STRIP} --remove-section=.comment
                          --remove-section=.note ${program} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_VERTEX_TABLES_OBJCOPY} --add-gnu-debuglink=${debug_file}
                          ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Debian's order: by build ID.
list(SORT build_ids)
list(JOIN build_ids " " build_ids)
file(MAKE_DIRECTORY ${debug_tree}/usr/share/doc)
file(CREATE_LINK ${name} ${debug_tree}/usr/share/doc/${name}-dbgsym SYMBOLIC)
# The static libraries as dh_strip strips one: no debug symbols, no
# compiler's notes, no times or owners in the archive.
file(GLOB_RECURSE static_libraries ${tree}/usr/lib/*.a)
foreach(library IN LISTS static_libraries)
  execute_process(COMMAND ${CPACK_VERTEX_TABLES_STRIP} --strip-debug --remove-section=.comment
                          --remove-section=.note --enable-deterministic-archives ${library}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Sets <variable> to the fields that the files of <folder> give: Installed-Size,
# and the md5sums file's text. Fixes their modes and times on the way.
function(package_files folder variable md5sums_variable)
  file(GLOB_RECURSE entries RELATIVE ${folder} LIST_DIRECTORIES true ${folder}/*)
  list(SORT entries)
  file(CHMOD ${folder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(size 1)
  set(md5sums "")
  foreach(entry IN LISTS entries)
    set(path ${folder}/${entry})
    if(IS_SYMLINK ${path})
      file(READ_SYMLINK ${path} target)
      string(LENGTH "${target}" bytes)
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    elseif(IS_DIRECTORY ${path})
      math(EXPR size "${size} + 1")
      file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
      file(SIZE ${path} bytes)
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
      file(MD5 ${path} sum)
      string(APPEND md5sums "${sum}  ${entry}\n")
      if(entry MATCHES "^usr/(bin|libexec)/")
        file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
      else()
        file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
      endif()
    endif()
  endforeach()
  set(${variable} ${size} PARENT_SCOPE)
  set(${md5sums_variable} "${md5sums}" PARENT_SCOPE)
endfunction()

# Writes <folder>'s control files, with the fields <control> and the size,
# and makes the package <deb> of it.
function(make_package folder control deb)
  package_files(${folder} size md5sums)
  file(MAKE_DIRECTORY ${folder}/DEBIAN)
  string(STRIP "${control}" control)
  file(WRITE ${folder}/DEBIAN/control "${control}\nInstalled-Size: ${size}\n")
  file(WRITE ${folder}/DEBIAN/md5sums "${md5sums}")
  file(CHMOD ${folder}/DEBIAN/control ${folder}/DEBIAN/md5sums
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND find ${folder} -exec touch -h -d @${epoch} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${deb})
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build ${folder} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

make_package(${tree} "${control}" ${package})
string(JOIN "\n" debug_control
  "Package: ${name}-dbgsym"
  "Source: ${name}"
  "Version: ${version}"
  "Auto-Built-Package: debug-symbols"
  "Architecture: ${architecture}"
  "Maintainer: ${maintainer}"
  "Depends: ${name} (= ${version})"
  "Section: debug"
  "Priority: optional"
  "Description: debug symbols for ${name}"
  "Build-Ids: ${build_ids}")
make_package(${debug_tree} "${debug_control}" ${CPACK_PACKAGE_DIRECTORY}/${name}-dbgsym_${version}_${architecture}.deb)

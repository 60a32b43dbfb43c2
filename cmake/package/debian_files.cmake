# What a Debian package holds besides the install, in Debian's places (a build
# with VERTEX_TABLES_DEBIAN_PACKAGE, which takes the place of the plain manual
# page and licence):
#   share/man/man1/vertex-tables.1.gz          the manual page, compressed
#   share/doc/vertex-tables/copyright          the licence, in Debian's
#                                               machine-readable copyright format
#   share/doc/vertex-tables/changelog.gz       CHANGELOG.md as a Debian changelog,
#                                               compressed
# Compressed as Debian compresses them, with gzip -9n: the best compression,
# and no file name or time in the header, so every build gives the same bytes.
find_program(VERTEX_TABLES_GZIP gzip REQUIRED)
set(debian_files_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(debian_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vertex-tables)

# CHANGELOG.md in Debian's changelog format, which Debian's tools read: each
# entry opens with "vertex-tables (<version>) unstable; urgency=medium", its
# items and paragraphs become "  * " items, and it closes with the maintainer
# and the release's date. The entry "## Unreleased" is no release's, and is
# left out.
# (release_date.cmake is read, and CHANGELOG.md watched, by the install rules.)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_lines ENCODING UTF-8)
set(debian_changelog "")
set(entry_end "")
set(in_item FALSE)
set(unreleased FALSE)
foreach(line IN LISTS changelog_lines)
  string(STRIP "${line}" text)
  if(line STREQUAL "## Unreleased")
    set(unreleased TRUE)
  elseif(line MATCHES "^## ")
    set(unreleased FALSE)
  endif()
  if(unreleased)
    continue()
  elseif(line MATCHES "^## ")
    vertex_tables_release_epoch(epoch "${line}")
    set(version ${CMAKE_MATCH_1})
    set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
    string(APPEND debian_changelog "${entry_end}"
           "${CPACK_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n")
    set(entry_end "\n -- ${CPACK_PACKAGE_CONTACT}  ${date}\n\n")
  elseif(line MATCHES "^# " OR text STREQUAL "")
    set(in_item FALSE)
  elseif(line MATCHES "^- " OR NOT in_item)
    string(REGEX REPLACE "^- " "" text "${text}")
    string(APPEND debian_changelog "  * ${text}\n")
    set(in_item TRUE)
  else()
    string(APPEND debian_changelog "    ${text}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n\n$" "\n" debian_changelog "${debian_changelog}${entry_end}")
file(WRITE ${debian_files_dir}/changelog.txt "${debian_changelog}")

set(compressed "")
foreach(pair "${vertex_tables_man_page}|vertex-tables.1"
             "${debian_files_dir}/changelog.txt|changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  set(output ${debian_files_dir}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${debian_files_dir}/${name}
    COMMAND ${VERTEX_TABLES_GZIP} -9nf ${debian_files_dir}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(vertex_tables_debian_files ALL DEPENDS ${compressed})
install(FILES ${debian_files_dir}/vertex-tables.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian_files_dir}/changelog.gz DESTINATION ${debian_doc_dir})

# The licence's text as the copyright file's License field holds it: each line
# indented by one space, and an empty line written " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
list(TRANSFORM licence_lines PREPEND " ")
list(TRANSFORM licence_lines REPLACE "^ $" " .")
list(JOIN licence_lines "\n" debian_licence_text)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${debian_files_dir}/copyright @ONLY)
install(FILES ${debian_files_dir}/copyright DESTINATION ${debian_doc_dir})

# The compiler's notes go, as Debian's own strip step removes them.
add_custom_command(TARGET vertex-tables POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:vertex-tables> VERBATIM)

# Renders the installed manual page with every warning on; any warning fails.
# Its title line must name VERSION and the date of CHANGELOG's newest entry.
#   cmake -DPREFIX=... -DGROFF=... -DVERSION=<x.y.z> -DCHANGELOG=<CHANGELOG.md>
#         -P man_page.cmake
file(GLOB_RECURSE page ${PREFIX}/vertex-tables.1)
list(FILTER page INCLUDE REGEX "/man1/vertex-tables[.]1$")
if(NOT page)
  message(FATAL_ERROR "no man1/vertex-tables.1 under ${PREFIX}")
endif()
execute_process(COMMAND ${GROFF} -man -ww -z ${page}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${page}: status ${status}\n${out}${err}")
endif()

file(STRINGS ${CHANGELOG} heading REGEX "^## [0-9]" LIMIT_COUNT 1)
string(REGEX REPLACE "^.*[(]([0-9-]+)[)]$" "\\1" date "${heading}")
file(STRINGS ${page} title LIMIT_COUNT 1)
set(expected ".TH VERTEX-TABLES 1 ${date} \"vertex-tables ${VERSION}\" \"User Commands\"")
if(NOT title STREQUAL expected)
  message(FATAL_ERROR "${page} opens with\n  ${title}\nnot\n  ${expected}")
endif()

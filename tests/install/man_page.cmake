# Renders the installed manual page with every warning on; any warning fails.
#   cmake -DPREFIX=... -DGROFF=... -P man_page.cmake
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

# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the
# time stamp of every file in the package is SOURCE_DATE_EPOCH, so that the
# same source makes the same package wherever and whenever it is built. It is
# taken from the environment when set there; else it is the time of the last
# commit where the source is a git clone; else the number in the source's file
# SOURCE_DATE_EPOCH, which the source archive carries for that commit; else
# the date of this release, from the newest entry of CHANGELOG.md, at 00:00 UTC.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
set(source_dir ${CPACK_VERTEX_TABLES_SOURCE_DIR})

if(EXISTS ${source_dir}/.git)
  execute_process(COMMAND git -C ${source_dir} log -1 --format=%ct
                  RESULT_VARIABLE status OUTPUT_VARIABLE epoch ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    return()
  endif()
endif()

if(EXISTS ${source_dir}/SOURCE_DATE_EPOCH)
  file(STRINGS ${source_dir}/SOURCE_DATE_EPOCH epoch LIMIT_COUNT 1)
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${source_dir}/SOURCE_DATE_EPOCH: '${epoch}' is no number of seconds")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
file(STRINGS ${source_dir}/CHANGELOG.md heading REGEX "^## [0-9]" LIMIT_COUNT 1)
vertex_tables_release_epoch(epoch "${heading}")
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

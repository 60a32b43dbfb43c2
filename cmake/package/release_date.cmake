# The dates of the releases, each written once, in its heading in CHANGELOG.md:
#   ## 1.0.0 (2026-12-23)
#
#   vertex_tables_release_epoch(<variable> <heading>)
# sets <variable> to the seconds from 1970-01-01 00:00 UTC to 00:00 UTC of the
# heading's date, or stops if the line is no such heading. CMAKE_MATCH_1 is
# then the heading's version and CMAKE_MATCH_2 its date, as written.
function(vertex_tables_release_epoch variable heading)
  if(NOT heading MATCHES
     "^## ([0-9.]+) \\((([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))\\)$")
    message(FATAL_ERROR "CHANGELOG.md: '${heading}' is not '## <version> (YYYY-MM-DD)'")
  endif()
  set(CMAKE_MATCH_1 ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(CMAKE_MATCH_2 ${CMAKE_MATCH_2} PARENT_SCOPE)
  # Days in the proleptic Gregorian calendar, counted in years that begin on
  # 1 March, so that the leap day ends a year.
  math(EXPR year "${CMAKE_MATCH_3}")
  math(EXPR month "1${CMAKE_MATCH_4} - 100")
  math(EXPR day "1${CMAKE_MATCH_5} - 100")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400")
  math(EXPR days "${days} + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR epoch "${days} * 86400")
  set(${variable} ${epoch} PARENT_SCOPE)
endfunction()

#   vertex_tables_newest_release(<changelog> <version> <date variable>)
# sets <date variable> to the date of the newest entry of <changelog>, and
# stops unless that entry is for <version>: a release's packages, manual page
# and changelogs all say which version they are, and must agree. An entry
# "## Unreleased" above it, the changes since, is no release's.
function(vertex_tables_newest_release changelog version variable)
  file(STRINGS ${changelog} heading REGEX "^## [0-9]" LIMIT_COUNT 1 ENCODING UTF-8)
  vertex_tables_release_epoch(epoch "${heading}")
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${changelog}: the newest entry is for ${CMAKE_MATCH_1}, not for "
                        "this version, ${version}: add an entry '## ${version} (YYYY-MM-DD)'")
  endif()
  set(${variable} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

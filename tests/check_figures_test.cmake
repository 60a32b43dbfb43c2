# cmake/scripts/check_figures.cmake, which docs.figures runs, on small trees
# of its own: each case a README.md, a page in docs/ and the figures printed,
# judged by the script's exit status alone: zero where every marked figure is
# the one printed (or its group was not made), non-zero where one is stale.
#   cmake -DCHECK_FIGURES=<check_figures.cmake> -DWORK_DIR=<scratch folder>
#         -P check_figures_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

set(failures "")
# Case NAME: README.md and docs/page.md as given, and group grp's printed
# figures FIGURES and lines PRINTED (none where empty); the check must exit
# zero (PASS) or not (FAIL).
function(expect verdict name readme page figures printed)
  set(tree ${WORK_DIR}/${name})
  file(WRITE ${tree}/source/README.md "${readme}")
  file(WRITE ${tree}/source/docs/page.md "${page}")
  file(MAKE_DIRECTORY ${tree}/figures)
  if(NOT figures STREQUAL "")
    file(WRITE ${tree}/figures/grp.txt "${figures}")
  endif()
  if(NOT printed STREQUAL "")
    file(WRITE ${tree}/figures/grp.printed "${printed}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/source -DFIGURES_DIR=${tree}/figures
                          -P ${CHECK_FIGURES}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: exited ${status} where every figure is as printed:\n${output}")
  elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: exited 0 with a stale figure:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(figures "grp.a 12\ngrp.b 1234\n")
set(block "<!-- printed grp -->\n```text\nfirst line\nsecond; line\n```\n")
set(lines "first line\nsecond; line\n")
set(page "Sizes: 1,234<!-- grp.b --> bytes.\n")
#      verdict name            README.md                     docs/page.md     figures    printed
expect(PASS    as_printed      "It takes 12<!-- grp.a --> s.\n${block}" "${page}" "${figures}" "${lines}")
expect(PASS    group_not_made  "It takes 12<!-- grp.a --> s.\n" "${page}" ""   "")
expect(FAIL    stale_in_readme "It takes 13<!-- grp.a --> s.\n" "${page}" "${figures}" "")
expect(FAIL    stale_in_docs   "It takes 12<!-- grp.a --> s.\n" "Sizes: 1,233<!-- grp.b --> bytes.\n"
                               "${figures}" "")
expect(FAIL    stale_block     "<!-- printed grp -->\n```text\nfirst line\n```\n" "${page}"
                               "${figures}" "${lines}")
expect(FAIL    no_such_figure  "It takes 12<!-- grp.c --> s.\n" "${page}" "${figures}" "")
expect(FAIL    unmarked_comment "It takes 12<!--grp.a--> s.\n" "${page}" "${figures}" "")
expect(FAIL    not_a_figure    "It takes 12<!-- grp.a --> s.\n" "${page}" "${figures}grp.c\n" "")

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "check_figures.cmake judged ${count} cases wrongly:\n${failures}")
endif()
message(STATUS "check_figures.cmake judged every case by its exit status")

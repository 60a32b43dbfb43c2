# The figures the README and docs/ state: each printed by a target, and held
# to the docs by one test, docs.figures.
#
# A figure in the docs is marked by an HTML comment right after it, which
# renders as nothing:
#   13,090<!-- uno.morph_check.flash --> bytes of flash
# and a target's printed lines, quoted whole, by a comment on the line before
# their fenced block:
#   <!-- printed bench-avr -->
# A figure is its group's (the name up to the first dot); each group is made
# by one step of the build:
#   vertex_tables_add_figures(<group> SCRIPT <script> [ARGS <-D...>...] [DEPENDS ...] [SLOW])
#     runs `cmake <ARGS> -DFIGURES=<file> -P <script>`, which writes <file>:
#     `<group>.<name> <value>` a line, and may write what it prints to
#     <file> with .txt made .printed (cmake/scripts/print_figures.cmake).
#     DEPENDS names the targets that make the files measured, beside the
#     files: Unix Makefiles knows no rule for a file that another target's
#     command makes, and builds it first only for a target named.
#   vertex_tables_add_size_figures(<group> [ELF|FILE|SDCC|CA65 <name> <file>]... [DEPENDS ...])
#     avr-size's counts of each ELF, <group>.<name>.text, .data, .bss, .flash
#     (text and data) and .ram (data and bss); the bytes of each FILE,
#     <group>.<name>.bytes; each area of an SDCC map or object,
#     <group>.<name>.<area> (_CODE, _DATA, ...); each segment of a ca65 object
#     as od65 gives it, <group>.<name>.<segment> (CODE, BSS, ...). An SDCC or
#     ca65 file is made beside a program: DEPENDS names the program. DEPENDS
#     names the target that makes each file too, as above.
#   vertex_tables_figures_missing(<group> <why>)
#     a group that the build does not make, and why ("needs cc65", "made by the
#     target dos-morph-speed"); docs.figures says so.
# The target `figures` makes every group and checks the docs against them. A
# build with the tests makes each group but the SLOW ones (those a target of
# their own makes, such as dos-morph-speed); docs.figures compares what is
# there and names what is not, and fails on a figure that differs.
include_guard(GLOBAL)

set(vertex_tables_figures_check ${CMAKE_CURRENT_LIST_DIR}/../scripts/check_figures.cmake)
set(vertex_tables_figures_sizes ${CMAKE_CURRENT_LIST_DIR}/../scripts/size_figures.cmake)
set(vertex_tables_figures_print ${CMAKE_CURRENT_LIST_DIR}/../scripts/print_figures.cmake)
find_program(VERTEX_TABLES_AVR_SIZE avr-size)
find_program(VERTEX_TABLES_OD65 od65)

add_custom_target(figures
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DFIGURES_DIR=$<TARGET_PROPERTY:figures,FIGURES_DIR>
          "-DMISSING=$<TARGET_PROPERTY:figures,FIGURES_MISSING>" -DPRINT=ON
          -P ${vertex_tables_figures_check}
  USES_TERMINAL
  VERBATIM)
set_target_properties(figures PROPERTIES FIGURES_DIR ${PROJECT_BINARY_DIR}/figures
                                         FIGURES_MISSING "")

# The file a group's figures are written to.
function(vertex_tables_figures_file group variable)
  get_target_property(dir figures FIGURES_DIR)
  set(${variable} ${dir}/${group}.txt PARENT_SCOPE)
endfunction()

function(vertex_tables_add_figures group)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SLOW" "SCRIPT" "ARGS;DEPENDS")
  vertex_tables_figures_file(${group} file)
  get_filename_component(dir ${file} DIRECTORY)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} ${arg_ARGS} -DFIGURES=${file} -P ${arg_SCRIPT}
    DEPENDS ${arg_SCRIPT} ${vertex_tables_figures_print} ${arg_DEPENDS}
    COMMENT "Measuring the figures of ${group}"
    VERBATIM)
  set(all "")
  if(NOT arg_SLOW AND VERTEX_TABLES_BUILD_TESTS AND (NOT DEFINED BUILD_TESTING OR BUILD_TESTING))
    set(all ALL)
  endif()
  add_custom_target(figures_${group} ${all} DEPENDS ${file})
  add_dependencies(figures figures_${group})
endfunction()

function(vertex_tables_add_size_figures group)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ELF;FILE;SDCC;CA65;DEPENDS")
  if((arg_ELF AND NOT VERTEX_TABLES_AVR_SIZE) OR (arg_CA65 AND NOT VERTEX_TABLES_OD65))
    vertex_tables_figures_missing(${group} "needs avr-size (binutils-avr) and od65 (cc65)")
    return()
  endif()
  set(files "")
  foreach(kind IN ITEMS ELF FILE SDCC CA65)
    set(entries ${arg_${kind}})
    while(entries)
      list(POP_FRONT entries name path)
      list(APPEND files "${kind}|${name}|${path}")
      if(kind MATCHES "ELF|FILE")
        list(APPEND arg_DEPENDS ${path})
      endif()
    endwhile()
  endforeach()
  vertex_tables_add_figures(${group} SCRIPT ${vertex_tables_figures_sizes}
    ARGS -DGROUP=${group} -DAVR_SIZE=${VERTEX_TABLES_AVR_SIZE} -DOD65=${VERTEX_TABLES_OD65}
         "-DFILES=${files}"
    DEPENDS ${arg_DEPENDS})
endfunction()

function(vertex_tables_figures_missing group why)
  set_property(TARGET figures APPEND PROPERTY FIGURES_MISSING "${group}=${why}")
endfunction()

# docs.figures: every figure marked in the README and docs/ against the one
# printed, as the build left them.
function(vertex_tables_add_figures_test)
  add_test(NAME docs.figures
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DFIGURES_DIR=$<TARGET_PROPERTY:figures,FIGURES_DIR>
            "-DMISSING=$<TARGET_PROPERTY:figures,FIGURES_MISSING>"
            -P ${vertex_tables_figures_check})
endfunction()

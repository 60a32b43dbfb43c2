# What every small machine's module (cmake/machines/<machine>.cmake) shares:
# its Debian packages from cmake/machines/packages.tsv, and a test that runs
# one of its programs and compares what it printed with what it must print.
#
#   vertex_tables_machine_install(<variable> <machine>...)
#       <variable>: the packages of the machines' rows in words, "a, b and c",
#       for a skipped test's "install ..." hint.
#   vertex_tables_machine_found(<variable> <find variable>...)
#       <variable>: ON where every find_* variable named holds what it found.
#   vertex_tables_machine_add_program(<target> <machine> OUTPUT <file>
#       SOURCES <file>... [INCLUDES <folder>...] [DEFINES <name[=value]>...]
#       [DEPENDS <file or target>...])
#       builds OUTPUT as target <target> of every build: each source compiled
#       by vertex_tables_<machine>_compile(<commands> <source> <object>
#       <flags>...) into the folder <target> of this build folder, which
#       appends to <commands>, then the objects, in the order of SOURCES,
#       linked by vertex_tables_<machine>_link(<commands> <output> <object>...).
#   vertex_tables_machine_add_test(<test> [RUN <script> NEEDS <variable>...
#       INSTALL <words>] PROGRAM <file> [RUNNER <program>] [MCU <name>]
#       [ARGUMENTS <argument>...] [TIMEOUT <seconds>]
#       EXPECTED <file>... | REFERENCE <program> [<argument>...])
#       test <test>: <script> (cmake/machines/<machine>_run.cmake) runs
#       PROGRAM, or with no RUN the build machine does, and it must print the lines of the EXPECTED files, in order,
#       or what the build machine's REFERENCE program prints; skipped, with
#       INSTALL named, where a NEEDS variable found nothing.
#   vertex_tables_machine_add_script_test(<test> SCRIPT <file.cmake> PROGRAM <file>
#       NEEDS <variable>... INSTALL <words> [ARGUMENTS -D<name>=<value>...]
#       [TIMEOUT <seconds>])
#       test <test>: cmake -P SCRIPT with the ARGUMENTS, -DPROGRAM, -DTIMEOUT
#       and -DWORK_DIR, a folder of its own, stopped after TIMEOUT seconds;
#       skipped as above.
# Guarded for each folder, as the machines' modules are: what they set is
# seen by the folder that includes them and the folders below it.
include_guard(DIRECTORY)

set(vertex_tables_machines_table ${CMAKE_CURRENT_LIST_DIR}/../machines/packages.tsv)
set(vertex_tables_check_output ${CMAKE_CURRENT_LIST_DIR}/../scripts/check_output.cmake)

function(vertex_tables_machine_install variable)
  file(STRINGS ${vertex_tables_machines_table} rows REGEX "^[^#]")
  set(packages "")
  foreach(machine IN LISTS ARGN)
    set(found OFF)
    foreach(row IN LISTS rows)
      string(REPLACE "\t" ";" fields "${row}")
      list(GET fields 0 name)
      if(name STREQUAL machine)
        list(GET fields 1 names)
        string(REPLACE " " ";" names "${names}")
        list(APPEND packages ${names})
        set(found ON)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "${vertex_tables_machines_table} has no row for ${machine}")
    endif()
  endforeach()
  list(POP_BACK packages last)
  list(JOIN packages ", " words)
  if(words)
    string(APPEND words " and ")
  endif()
  set(${variable} "${words}${last}" PARENT_SCOPE)
endfunction()

function(vertex_tables_machine_found variable)
  foreach(need IN LISTS ARGN)
    if(NOT ${need})
      set(${variable} OFF PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${variable} ON PARENT_SCOPE)
endfunction()

function(vertex_tables_machine_add_program target machine)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUTPUT" "SOURCES;INCLUDES;DEFINES;DEPENDS")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  list(TRANSFORM arg_INCLUDES PREPEND -I)
  list(TRANSFORM arg_DEFINES PREPEND -D)
  # Ninja makes the output's folder itself, Unix Makefiles do not.
  get_filename_component(output_dir ${arg_OUTPUT} DIRECTORY)
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${dir} ${output_dir})
  set(objects "")
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(object ${source} NAME_WE)
    cmake_language(CALL vertex_tables_${machine}_compile commands ${source} ${dir}/${object}
                   ${arg_DEFINES} ${arg_INCLUDES})
    list(APPEND objects ${dir}/${object})
  endforeach()
  cmake_language(CALL vertex_tables_${machine}_link commands ${arg_OUTPUT} ${objects})
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    ${commands}
    DEPENDS ${arg_SOURCES} ${arg_DEPENDS}
    COMMENT "Building ${arg_OUTPUT} for ${machine}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()

# A run's own limit: TIMEOUT seconds (60 unless given) for the program under
# its simulator, twice that for the test. A run given all of one core takes a
# fraction of it; VERTEX_TABLES_TIME_SCALE stretches both for a slow machine.
set(VERTEX_TABLES_TIME_SCALE 1 CACHE STRING
    "How many times the usual time a small machine's test may take before it is stopped")

function(vertex_tables_machine_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RUN;INSTALL;PROGRAM;RUNNER;MCU;TIMEOUT"
                        "NEEDS;ARGUMENTS;EXPECTED;REFERENCE")
  if(NOT COMMAND vertex_tables_add_test_needing)
    include(${PROJECT_SOURCE_DIR}/tests/skipped_tests.cmake)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  math(EXPR run_limit "${arg_TIMEOUT} * ${VERTEX_TABLES_TIME_SCALE}")
  math(EXPR test_limit "2 * ${run_limit}")
  string(MAKE_C_IDENTIFIER ${name} work)
  vertex_tables_add_test_needing(${name} NEEDS ${arg_NEEDS} INSTALL ${arg_INSTALL}
    COMMAND ${CMAKE_COMMAND} -DRUN=${arg_RUN} -DPROGRAM=${arg_PROGRAM} -DRUNNER=${arg_RUNNER}
            -DMCU=${arg_MCU} "-DARGUMENTS=${arg_ARGUMENTS}" "-DEXPECTED=${arg_EXPECTED}"
            "-DREFERENCE=${arg_REFERENCE}" -DTIMEOUT=${run_limit}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/run/${work} -P ${vertex_tables_check_output})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${test_limit})
endfunction()

function(vertex_tables_machine_add_script_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;PROGRAM;INSTALL;TIMEOUT" "NEEDS;ARGUMENTS")
  if(NOT COMMAND vertex_tables_add_test_needing)
    include(${PROJECT_SOURCE_DIR}/tests/skipped_tests.cmake)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  math(EXPR limit "${arg_TIMEOUT} * ${VERTEX_TABLES_TIME_SCALE}")
  string(MAKE_C_IDENTIFIER ${name} work)
  vertex_tables_add_test_needing(${name} NEEDS ${arg_NEEDS} INSTALL ${arg_INSTALL}
    COMMAND ${CMAKE_COMMAND} ${arg_ARGUMENTS} -DPROGRAM=${arg_PROGRAM} -DTIMEOUT=${limit}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/run/${work} -P ${arg_SCRIPT})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${limit})
endfunction()

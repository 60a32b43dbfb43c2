# The scripts that decide other tests by their exit status alone, each run on
# cases of its own that must pass and cases that must fail:
# cmake/scripts/compare_tables.cmake (a cross build's tables against the
# build machine's), tests/script_steps.cmake's run() (every step of the
# scripted builds), tests/morph/ram_check.cmake (the Uno sketches' RAM),
# tests/msx-morph/memory_check.cmake (MORPH.ROM's data below its tables) and
# tests/dos-morph/same_as_native.cmake (DOS's printout against the native).
# (check_output.cmake and check_figures.cmake have tests of their own.)
#   cmake -DSOURCE_DIR=<tree> -DTABLES_DIR=<the build's tables> -DWORK_DIR=<scratch folder>
#         -P script_verdicts_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${SOURCE_DIR}/cmake/modules/shapes.cmake)

set(failures "")
# Case NAME: `cmake <ARGN> -P SCRIPT`, which must exit zero (PASS) or not
# (FAIL).
function(expect verdict name script)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${script}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: exited ${status} on a case that must pass:\n${output}")
  elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: exited 0 on a case that must fail:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# compare_tables.cmake: copies of the build's tables, as they are, with CR LF
# line ends, with one byte changed, and with one missing.
set(compare ${SOURCE_DIR}/cmake/scripts/compare_tables.cmake)
set(reference ${WORK_DIR}/tables/reference)
foreach(copy reference same crlf changed missing)
  file(MAKE_DIRECTORY ${WORK_DIR}/tables/${copy})
  foreach(name IN LISTS VERTEX_TABLES_SHAPES)
    file(READ ${TABLES_DIR}/${name}.h text)
    if(copy STREQUAL "crlf")
      string(REPLACE "\n" "\r\n" text "${text}")
    elseif(copy STREQUAL "changed" AND name STREQUAL "sphere")
      # One digit of the last number other than it was.
      string(REGEX MATCH "[0-9]([^0-9]*)$" last "${text}")
      string(SUBSTRING "${last}" 0 1 digit)
      math(EXPR other "(${digit} + 1) % 10")
      string(REGEX REPLACE "[0-9]([^0-9]*)$" "${other}\\1" text "${text}")
    elseif(copy STREQUAL "missing" AND name STREQUAL "torus")
      continue()
    endif()
    file(WRITE ${WORK_DIR}/tables/${copy}/${name}.h "${text}")
  endforeach()
endforeach()
foreach(case IN ITEMS "PASS;same;LF" "PASS;crlf;CRLF" "FAIL;crlf;LF" "FAIL;same;CRLF"
                      "FAIL;changed;LF" "FAIL;missing;LF")
  list(GET case 0 verdict)
  list(GET case 1 copy)
  list(GET case 2 line_end)
  expect(${verdict} compare_tables.${copy}.${line_end} ${compare} -DREFERENCE_DIR=${reference}
         -DTABLES_DIR=${WORK_DIR}/tables/${copy} -DLINE_END=${line_end})
endforeach()

# script_steps.cmake's run(): a step that fails stops the script.
foreach(case IN ITEMS "PASS;true" "FAIL;false")
  list(GET case 0 verdict)
  list(GET case 1 step)
  set(script ${WORK_DIR}/steps_${step}.cmake)
  file(WRITE ${script} "include(${SOURCE_DIR}/tests/script_steps.cmake)\n"
                       "run(\"a step\" \${CMAKE_COMMAND} -E ${step})\n")
  expect(${verdict} script_steps.run.${step} ${script})
endforeach()

# ram_check.cmake, given a size program that prints avr-size's lines with
# DATA and BSS, or that fails.
if(CMAKE_HOST_UNIX)
  set(ram_check ${SOURCE_DIR}/tests/morph/ram_check.cmake)
  foreach(case IN ITEMS "PASS;200;300;0" "FAIL;600;424;0" "FAIL;1000;200;0" "FAIL;1;1;1")
    list(GET case 0 verdict)
    list(GET case 1 data)
    list(GET case 2 bss)
    list(GET case 3 exit)
    set(size ${WORK_DIR}/size_${data}_${bss}_${exit}.sh)
    file(WRITE ${size} "echo '   text    data     bss     dec     hex filename'\n"
                       "echo '   5000     ${data}     ${bss}   9999    270f program.elf'\n"
                       "exit ${exit}\n")
    expect(${verdict} ram_check.${data}_${bss}_${exit} ${ram_check} "-DSIZE=sh\\;${size}"
           -DPROGRAM=program.elf -DLIMIT=1024)
  endforeach()
endif()

# memory_check.cmake, given the link's symbols: the data's end at, below and
# past the start of the turn's tables in RAM, the code's end at and past the
# start of the camera's tables in ROM, and a symbol missing; then the second
# grid's and the interrupt's places.
set(memory_check ${SOURCE_DIR}/tests/msx-morph/memory_check.cmake)
foreach(case IN ITEMS "PASS;0xC200;0xC200;0x9000" "PASS;0xC1FF;0xC200;0x8FFF"
                      "FAIL;0xC201;0xC200;0x9000" "FAIL;0xC100;0xC200;0x9001"
                      "FAIL;0xC100;none;0x9000")
  list(GET case 0 verdict)
  list(GET case 1 heap)
  list(GET case 2 tables)
  list(GET case 3 code_end)
  set(symbols ${WORK_DIR}/symbols_${heap}_${tables}_${code_end}.noi)
  # The initialiser's copy, the code's last area, ends at code_end.
  math(EXPR initializer "${code_end} - 0x100" OUTPUT_FORMAT HEXADECIMAL)
  file(WRITE ${symbols} "DEF s__HEAP ${heap}\nDEF _camera_tilt_sine 0x9000\n"
                        "DEF s__INITIALIZER ${initializer}\nDEF l__INITIALIZER 0x100\n")
  if(NOT tables STREQUAL "none")
    file(APPEND ${symbols} "DEF _camera_z80_tables ${tables}\n")
  endif()
  # The turn's tables' end, the second grid and the interrupt's table and
  # jump where they may be.
  file(APPEND ${symbols} "DEF _camera_z80_tables_end 0xE800\n"
                         "DEF _msx_morph_second_grid 0xE800\nDEF _blanks_table 0xEB00\n"
                         "DEF _blanks_jump 0xECEC\n")
  expect(${verdict} memory_check.${heap}_${tables}_${code_end} ${memory_check} -DSYMBOLS=${symbols})
endforeach()
# And those placed by hand: the grid right past the turn's tables, from
# 0xE000 to 0xE7FF, 714 bytes, and the table's 257 bytes and the jump's 3
# past it, at least 1 KiB below the stack's top at 0xF380; each one byte
# over a bound.
foreach(case IN ITEMS "PASS;0xE800;0xEACA;0xEBCB" "PASS;0xE800;0xEB00;0xEF7D"
                      "FAIL;0xE7FF;0xEB00;0xECEC" "FAIL;0xE800;0xEAC9;0xECEC"
                      "FAIL;0xE800;0xEB00;0xEC00" "FAIL;0xE800;0xEB00;0xEF7E")
  list(GET case 0 verdict)
  list(GET case 1 grid)
  list(GET case 2 table)
  list(GET case 3 jump)
  set(symbols ${WORK_DIR}/symbols_${grid}_${table}_${jump}.noi)
  file(WRITE ${symbols} "DEF s__HEAP 0xC200\nDEF _camera_tilt_sine 0x9000\n"
                        "DEF s__INITIALIZER 0x8F00\nDEF l__INITIALIZER 0x100\n"
                        "DEF _camera_z80_tables 0xE000\nDEF _camera_z80_tables_end 0xE800\n"
                        "DEF _msx_morph_second_grid ${grid}\n"
                        "DEF _blanks_table ${table}\nDEF _blanks_jump ${jump}\n")
  expect(${verdict} memory_check.${grid}_${table}_${jump} ${memory_check} -DSYMBOLS=${symbols})
endforeach()

# same_as_native.cmake (FRAMESUM.COM's and EDGES.COM's tests), given for
# DOSBox a script that writes the lines DOS would print to OUT.TXT, with DOS's
# line ends, and exits as told, and a native program that prints its own.
if(CMAKE_HOST_UNIX)
  set(same_as_native ${SOURCE_DIR}/tests/dos-morph/same_as_native.cmake)
  file(WRITE ${WORK_DIR}/native.sh "echo 1 2\necho 3 4\n")
  file(WRITE ${WORK_DIR}/native_fails.sh "echo 1 2\necho 3 4\nexit 1\n")
  file(WRITE ${WORK_DIR}/PROGRAM.COM "")
  #      verdict dosbox's name  its lines  its exit  native
  foreach(case IN ITEMS "PASS;same;1 2|3 4;0;native" "FAIL;other;1 2|3 5;0;native"
                        "FAIL;fewer;1 2;0;native" "FAIL;more;1 2|3 4|5 6;0;native"
                        "FAIL;failed;1 2|3 4;1;native" "FAIL;none;;0;native"
                        "FAIL;native_fails;1 2|3 4;0;native_fails")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 lines)
    list(GET case 3 exit)
    list(GET case 4 native)
    set(dosbox ${WORK_DIR}/dosbox_${name})
    set(script "#!/bin/sh\n# -conf <folder>/dosbox.conf\nfolder=\$(dirname \"\$2\")\n")
    if(NOT lines STREQUAL "")
      string(REPLACE "|" "\\r\\n" lines "${lines}")
      string(APPEND script "printf '${lines}\\r\\n' > \"\$folder/c/OUT.TXT\"\n")
    endif()
    string(APPEND script "exit ${exit}\n")
    file(WRITE ${dosbox} "${script}")
    file(CHMOD ${dosbox} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    expect(${verdict} same_as_native.${name} ${same_as_native} -DDOSBOX=${dosbox}
           -DPROGRAM=${WORK_DIR}/PROGRAM.COM "-DNATIVE=sh\\;${WORK_DIR}/${native}.sh" -DWHAT=lines
           -DWORK_DIR=${WORK_DIR}/same_as_native_${name})
  endforeach()
endif()

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${count} cases judged wrongly:\n${failures}")
endif()
message(STATUS "every script judged each of its cases by its exit status")

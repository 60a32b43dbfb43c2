# Runs a build of the morph check on its machine and compares what it
# printed, line by line, with the lines of the files EXPECTED_DIR/<name>.txt
# in the order named, or with what the build machine's REFERENCE program
# prints.
#   cmake -DMACHINE=native|dos|6502|avr|z80 -DPROGRAM=<file>
#         [-DRUNNER=<dosbox, sim65, simavr or sz80>] [-DMCU=<an AVR's, for simavr>]
#         [-DARGUMENTS=<the program's, on the 6502>]
#         -DEXPECTED_DIR=<folder> -DEXPECTED=<name;name...> | -DREFERENCE=<program>
#         -DWORK_DIR=<scratch folder> [-DTIMEOUT=<seconds, 60 unless given>]
#         -P run_check.cmake
# native runs PROGRAM itself; dos runs the .COM under DOSBox with no window,
# its output redirected to a file; 6502 runs the program under sim65, which
# gives its standard output and exit status; avr runs the ELF under simavr,
# which shows on standard error what the program writes to its first serial
# port; z80 runs the Intel hex file under sz80, whose simulator interface
# writes the program's output to a file, apart from the simulator's own, and
# which stops at the HALT that SDCC's start-up code ends with. A run that
# takes over TIMEOUT seconds is stopped.
cmake_minimum_required(VERSION 3.25)
set(timeout 60)
if(TIMEOUT)
  set(timeout ${TIMEOUT})
endif()

if(MACHINE STREQUAL "native")
  execute_process(COMMAND ${PROGRAM} TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE messages)
elseif(MACHINE STREQUAL "dos")
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR}/c)
  file(COPY_FILE ${PROGRAM} ${WORK_DIR}/c/CHECK.COM)
  include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_in_dosbox.cmake)
  run_in_dosbox(${RUNNER} ${WORK_DIR} "CHECK.COM > OUT.TXT\n" ${timeout} status messages)
  if(EXISTS ${WORK_DIR}/c/OUT.TXT)
    file(READ ${WORK_DIR}/c/OUT.TXT output)
  else()
    set(output "")
  endif()
elseif(MACHINE STREQUAL "6502")
  execute_process(COMMAND ${RUNNER} ${PROGRAM} ${ARGUMENTS} TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE messages)
elseif(MACHINE STREQUAL "avr")
  execute_process(COMMAND ${RUNNER} -m ${MCU} -f 16000000 ${PROGRAM} TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE output)
  # simavr shows each line in colour and each character of its line end, LF
  # or an Arduino's CR LF, as a '.'.
  string(ASCII 27 escape)
  string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" output "${output}")
  string(REGEX REPLACE "\\.\\.?\n" "\n" output "${output}")
elseif(MACHINE STREQUAL "z80")
  # The commands on standard input: with -G, sz80 would quit after one line
  # of it, and those of a -C file run before the program is loaded.
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  file(WRITE ${WORK_DIR}/commands.txt "run\nstate\nkill\n")
  execute_process(COMMAND ${RUNNER} -b -I if=rom[0x7fff],out=${WORK_DIR}/output.txt ${PROGRAM}
                  INPUT_FILE ${WORK_DIR}/commands.txt TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
  if(status EQUAL 0 AND NOT messages MATCHES "Stop at [^\n]*Halted")
    set(status "no HALT")
  endif()
  set(output "")
  if(EXISTS ${WORK_DIR}/output.txt)
    file(READ ${WORK_DIR}/output.txt output)
  endif()
else()
  message(FATAL_ERROR "MACHINE is '${MACHINE}', not native, dos, 6502, avr or z80")
endif()

if(NOT status EQUAL 0)
  message(FATAL_ERROR "${MACHINE}: ${PROGRAM} did not end normally (${status}):\n"
                      "${messages}${output}")
endif()
if(output STREQUAL "")
  message(FATAL_ERROR "${MACHINE}: ${PROGRAM} printed nothing:\n${messages}")
endif()

set(expected "")
if(REFERENCE)
  execute_process(COMMAND ${REFERENCE} TIMEOUT ${timeout}
                  RESULT_VARIABLE reference_status OUTPUT_VARIABLE expected)
  if(NOT reference_status EQUAL 0)
    message(FATAL_ERROR "${REFERENCE} did not end normally (${reference_status})")
  endif()
endif()
foreach(name IN LISTS EXPECTED)
  file(READ ${EXPECTED_DIR}/${name}.txt text)
  string(APPEND expected "${text}")
endforeach()
string(REPLACE "\r" "" output "${output}")
string(REGEX REPLACE "\n$" "" output "${output}")
string(REGEX REPLACE "\n$" "" expected "${expected}")
if(output STREQUAL expected)
  string(REGEX MATCHALL "\n" ends "${expected}\n")
  list(LENGTH ends count)
  message(STATUS "${MACHINE}: ${count} lines as expected")
  return()
endif()
string(REPLACE "\n" ";" output_lines "${output}")
string(REPLACE "\n" ";" expected_lines "${expected}")

set(report "")
list(LENGTH expected_lines expected_count)
list(LENGTH output_lines output_count)
math(EXPR last "${expected_count} - 1")
foreach(i RANGE ${last})
  list(GET expected_lines ${i} want)
  if(i LESS output_count)
    list(GET output_lines ${i} got)
  else()
    set(got "(nothing)")
  endif()
  if(NOT got STREQUAL want)
    math(EXPR line "${i} + 1")
    string(APPEND report "  line ${line}: expected \"${want}\", got \"${got}\"\n")
  endif()
endforeach()
if(output_count GREATER expected_count)
  list(SUBLIST output_lines ${expected_count} -1 extra)
  list(JOIN extra "\n    " extra)
  string(APPEND report "  and more lines:\n    ${extra}\n")
endif()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "${MACHINE}: the morph check printed other lines than expected:\n"
                      "${report}")
endif()
message(STATUS "${MACHINE}: ${expected_count} lines as expected")

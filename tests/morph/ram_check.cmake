# Fails when the RAM that an AVR program takes before it runs, its
# initialised (.data) and zeroed (.bss) data as avr-size reports them,
# reaches LIMIT bytes.
#   cmake -DSIZE=<avr-size> -DPROGRAM=<elf> -DLIMIT=<bytes> -P ram_check.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${SIZE} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SIZE} ${PROGRAM} failed (${status}):\n${messages}")
endif()
# "text data bss dec hex filename", then the figures.
if(NOT output MATCHES "\n[ \t]*([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)")
  message(FATAL_ERROR "${SIZE} gave no sizes for ${PROGRAM}:\n${output}")
endif()
set(text ${CMAKE_MATCH_1})
set(data ${CMAKE_MATCH_2})
set(bss ${CMAKE_MATCH_3})
math(EXPR ram "${data} + ${bss}")
set(figures "${data} bytes of initialised data and ${bss} of zeroed data, ${ram} in all")
if(NOT ram LESS LIMIT)
  message(FATAL_ERROR "${PROGRAM} takes ${figures}: not under ${LIMIT}")
endif()
message(STATUS "${PROGRAM}: ${text} bytes of code and flash data; ${figures}")

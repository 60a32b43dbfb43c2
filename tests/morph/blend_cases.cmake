# What blend_cases.c must print, computed here from the numbers of its two
# tables, in CMake's 64-bit integers: each case's blend twice, each run's
# position-weighted sum and the untouched value after it.
#   cmake -DSOURCE=blend_cases.c -DOUTPUT=<file> -P blend_cases.cmake
cmake_minimum_required(VERSION 3.25)

# from + (to - from) * t / 256 rounded toward zero, without a comparison:
# sign is -1 for a negative product and 0 otherwise, and x ^ sign - sign is
# x or -x with it.
function(blend from to t variable)
  math(EXPR product "(${to} - ${from}) * ${t}")
  math(EXPR sign "${product} >> 63")
  math(EXPR quotient "((${product} ^ ${sign}) - ${sign}) / 256")
  math(EXPR value "${from} + ((${quotient} ^ ${sign}) - ${sign})")
  if(value LESS -32768 OR value GREATER 32767)
    message(FATAL_ERROR "${from} to ${to} at ${t} gives ${value}, outside a short")
  endif()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

# The numbers of the table that follows "NAME[]" in the source, comments left out.
file(READ ${SOURCE} text)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
function(read_numbers name variable)
  string(REGEX MATCH "${name}\\[\\]\\[[0-9]\\] = {[^;]*};" table "${text}")
  if(table STREQUAL "")
    message(FATAL_ERROR "${SOURCE} has no table ${name}")
  endif()
  string(REGEX REPLACE "^[^=]*=" "" table "${table}")
  string(REGEX MATCHALL "-?[0-9]+" numbers "${table}")
  set(${variable} ${numbers} PARENT_SCOPE)
endfunction()

set(lines "")
read_numbers(cases numbers)
while(numbers)
  list(POP_FRONT numbers from to t)
  blend(${from} ${to} ${t} value)
  string(APPEND lines "${from} to ${to} at ${t}: ${value} ${value}\n")
endwhile()

# The runs' coordinates, as blend_cases.c makes them.
read_numbers(runs numbers)
while(numbers)
  list(POP_FRONT numbers count t)
  set(sum 0)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      math(EXPR from "2 * ${i} - 500")
      math(EXPR to "400 - 3 * ${i}")
      blend(${from} ${to} ${t} value)
      math(EXPR sum "${sum} + (${i} + 1) * ${value}")
    endforeach()
  endif()
  string(APPEND lines "${count} coordinates at ${t}: ${sum}, then 12345\n")
endwhile()
file(WRITE ${OUTPUT} "${lines}")

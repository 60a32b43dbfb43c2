# The benchmark's arithmetic on hyperfine's times, against values worked out
# by hand: cmake -P time_arithmetic_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/time_arithmetic.cmake)

set(failed FALSE)
# seconds as hyperfine writes them | whole nanoseconds
foreach(case
    "0.0009674900019999996|967490" "0.001034853016|1034853" "0.0010000|1000000"
    "0.000999761|999761" "1.4521e-3|1452100" "14.521e-4|1452100" "2e-3|2000000"
    "1.5|1500000000" "0.000000001|1" "3E-10|0" "0.0012|1200000")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 seconds)
  list(GET fields 1 expected)
  to_nanoseconds(${seconds} nanoseconds)
  if(NOT nanoseconds STREQUAL expected)
    message(SEND_ERROR "${seconds} s gave ${nanoseconds} ns, not ${expected}")
    set(failed TRUE)
  endif()
endforeach()
# numerator | denominator | ratio to three decimals, rounded
foreach(case "1034853|967490|1.070" "1000|1000|1.000" "1|3|0.333" "2|3|0.667" "1150|1000|1.150"
             "999761|959571|1.042" "12345|1000|12.345")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 numerator)
  list(GET fields 1 denominator)
  list(GET fields 2 expected)
  ratio(${numerator} ${denominator} quotient)
  if(NOT quotient STREQUAL expected)
    message(SEND_ERROR "${numerator} / ${denominator} gave ${quotient}, not ${expected}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the benchmark's time arithmetic is wrong")
endif()

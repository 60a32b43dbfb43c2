# docs.pce_morph_gif: docs/pce-morph.gif is what the target pce-morph-gif
# makes. Its logical screen is 293 x 224, the 256 x 224 screen at a 4 : 3
# screen's shape (each pixel 8/7 as wide as it is tall, 256 * 8 / 7 =
# 292.6); it says in its comment how many pictures and machine frames the
# loop took, and it holds that many pictures whose delays add up to that
# many frames at 59.83 a second, rounded once to the hundredth, as a
# rounding carried from picture to picture gives. Blocks are walked as
# GIF89a lays them out: the header, the colour table, then extensions and
# images, each of sub-blocks led by their length, to the trailer.
#   cmake -DGIF=<docs/pce-morph.gif> -P gif_test.cmake
cmake_minimum_required(VERSION 3.25)
set(across 293)
set(down 224)
set(remake "remake it with the target pce-morph-gif")

if(NOT EXISTS ${GIF})
  message(FATAL_ERROR "${GIF} is missing: ${remake}")
endif()

# The byte at offset as a number.
function(byte_at offset variable)
  file(READ ${GIF} hex OFFSET ${offset} LIMIT 1 HEX)
  if(hex STREQUAL "")
    message(FATAL_ERROR "${GIF} ends at byte ${offset}, inside a block")
  endif()
  math(EXPR value "0x${hex}")
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

# The offset after the sub-blocks from offset, and their bytes in hex.
function(sub_blocks offset next_variable text_variable)
  set(text "")
  byte_at(${offset} length)
  while(length GREATER 0)
    math(EXPR offset "${offset} + 1")
    if(text_variable)
      file(READ ${GIF} hex OFFSET ${offset} LIMIT ${length} HEX)
      string(APPEND text "${hex}")
    endif()
    math(EXPR offset "${offset} + ${length}")
    byte_at(${offset} length)
  endwhile()
  math(EXPR offset "${offset} + 1")
  set(${next_variable} ${offset} PARENT_SCOPE)
  if(text_variable)
    set(${text_variable} "${text}" PARENT_SCOPE)
  endif()
endfunction()

file(READ ${GIF} header LIMIT 13 HEX)
string(SUBSTRING "${header}" 0 12 signature)
if(NOT signature STREQUAL "474946383961") # GIF89a
  message(FATAL_ERROR "${GIF}: not a GIF89a (${signature})")
endif()
string(SUBSTRING "${header}" 12 2 width_low)
string(SUBSTRING "${header}" 14 2 width_high)
string(SUBSTRING "${header}" 16 2 height_low)
string(SUBSTRING "${header}" 18 2 height_high)
string(SUBSTRING "${header}" 20 2 packed)
math(EXPR width "0x${width_high}${width_low}")
math(EXPR height "0x${height_high}${height_low}")
if(NOT width EQUAL across OR NOT height EQUAL down)
  message(FATAL_ERROR "${GIF} is ${width} x ${height}, not ${across} x ${down}: ${remake}")
endif()

# A colour table of 2^(n + 1) colours of 3 bytes, n the packed field's
# low 3 bits, where its top bit says there is one.
function(after_colour_table offset packed variable)
  if(packed GREATER_EQUAL 128)
    math(EXPR offset "${offset} + 3 * (2 << (${packed} & 7))")
  endif()
  set(${variable} ${offset} PARENT_SCOPE)
endfunction()

math(EXPR packed "0x${packed}")
after_colour_table(13 ${packed} offset)
set(pictures 0)
set(delays 0)
set(comment "")
while(TRUE)
  byte_at(${offset} introducer)
  math(EXPR offset "${offset} + 1")
  if(introducer EQUAL 0x3B) # the trailer
    break()
  elseif(introducer EQUAL 0x21) # an extension
    byte_at(${offset} label)
    math(EXPR offset "${offset} + 1")
    if(label EQUAL 0xF9) # a picture's control: its delay at bytes 2 and 3
      math(EXPR low_at "${offset} + 2")
      math(EXPR high_at "${offset} + 3")
      byte_at(${low_at} low)
      byte_at(${high_at} high)
      math(EXPR delays "${delays} + ${high} * 256 + ${low}")
      sub_blocks(${offset} offset "")
    elseif(label EQUAL 0xFE) # a comment
      sub_blocks(${offset} offset text)
      string(APPEND comment "${text}")
    else()
      sub_blocks(${offset} offset "")
    endif()
  elseif(introducer EQUAL 0x2C) # an image: 9 bytes, its colours, its code size, its data
    math(EXPR packed_at "${offset} + 8")
    byte_at(${packed_at} packed)
    math(EXPR offset "${offset} + 9")
    after_colour_table(${offset} ${packed} offset)
    math(EXPR offset "${offset} + 1")
    sub_blocks(${offset} offset "")
    math(EXPR pictures "${pictures} + 1")
  else()
    message(FATAL_ERROR "${GIF}: byte ${offset} starts no block (${introducer})")
  endif()
endwhile()

# The comment back from hex, two digits a character.
set(said "")
string(LENGTH "${comment}" digits)
set(at 0)
while(at LESS digits)
  string(SUBSTRING "${comment}" ${at} 2 pair)
  math(EXPR code "0x${pair}")
  string(ASCII ${code} character)
  string(APPEND said "${character}")
  math(EXPR at "${at} + 2")
endwhile()
set(pattern "^MORPH.PCE under mednafen, made by pce-morph-gif: ([0-9]+) pictures, ([0-9]+) frames at 59.83 a second")
if(NOT said MATCHES "${pattern}")
  message(FATAL_ERROR "${GIF} does not say it was made by pce-morph-gif (\"${said}\"): ${remake}")
endif()
set(said_pictures ${CMAKE_MATCH_1})
set(frames ${CMAKE_MATCH_2})
math(EXPR hundredths "(${frames} * 20000 + 5983) / (2 * 5983)")
if(NOT pictures EQUAL said_pictures OR NOT delays EQUAL hundredths)
  message(FATAL_ERROR "${GIF} holds ${pictures} pictures lasting ${delays} hundredths of a "
                      "second, not the ${said_pictures} and ${hundredths} (${frames} frames at "
                      "59.83 a second) its comment gives: ${remake}")
endif()
message(STATUS "${GIF}: ${width} x ${height}, ${pictures} pictures, ${delays} hundredths")

# docs.dos_morph_gif: docs/dos-morph.gif has the shape a monitor gives VGA's
# 320 x 200 mode, which fills a 4 : 3 screen: 320 pixels across, so
# 320 * 3 / 4 = 240 down. The GIF's logical screen is its width and height,
# 16 bits each, low byte first, after the 6 bytes of its signature.
#   cmake -DGIF=<docs/dos-morph.gif> -P docs_dos_morph_gif_test.cmake
cmake_minimum_required(VERSION 3.25)
set(across 320)
math(EXPR down "${across} * 3 / 4")

file(READ ${GIF} header LIMIT 10 HEX)
string(SUBSTRING "${header}" 0 12 signature)
if(NOT signature STREQUAL "474946383961") # GIF89a
  message(FATAL_ERROR "${GIF}: not a GIF89a (${signature})")
endif()
string(SUBSTRING "${header}" 12 2 width_low)
string(SUBSTRING "${header}" 14 2 width_high)
string(SUBSTRING "${header}" 16 2 height_low)
string(SUBSTRING "${header}" 18 2 height_high)
math(EXPR width "0x${width_high}${width_low}")
math(EXPR height "0x${height_high}${height_low}")
if(NOT width EQUAL across OR NOT height EQUAL down)
  message(FATAL_ERROR "${GIF} is ${width} x ${height}, not ${across} x ${down}: "
                      "remake it with the target dos-morph-gif")
endif()
message(STATUS "${GIF}: ${width} x ${height}")

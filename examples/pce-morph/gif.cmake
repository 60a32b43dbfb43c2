# Makes docs/pce-morph.gif: one loop of MORPH.PCE as mednafen shows it, from
# the loop's first frame to its last, each picture as long as the machine
# showed it, at the shape a 4 : 3 screen gives it, put together by
# ImageMagick.
#   cmake -DPICTURES=<pce_loop_pictures> -DMEDNAFEN=<mednafen> -DCONVERT=<convert>
#         -DPROGRAM=<MORPH.PCE> -DOUTPUT=<file.gif> -DTIMEOUT=<s> -DWORK_DIR=<folder>
#         -P gif.cmake
cmake_minimum_required(VERSION 3.25)
# The machine's frames a second, in hundredths: 7.16 MHz / (455 x 263).
set(frames_a_second_100 5983)
# At the 5.37 MHz dot clock of the 256-pixel mode a pixel is 8/7 as wide as
# it is tall on a 4 : 3 screen (square pixels of 240 lines come at
# 6.14 MHz): 256 * 8 / 7 = 292.6 across, 224 down. Each picture is widened
# by repeating every seventh column or so (nearest neighbour, no new
# colours).
set(shown_size 293x224)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PICTURES} ${MEDNAFEN} ${PROGRAM} ${WORK_DIR} ${TIMEOUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM}'s loop could not be taken from mednafen:\n${said}")
endif()

# GIF counts time in hundredths of a second: each picture ends at the
# hundredth nearest the machine's frames shown so far, so that the rounding
# carries and the whole loop lasts as long as it did.
file(STRINGS ${WORK_DIR}/shown.txt shown)
set(arguments "")
set(frames 0)
set(ended 0)
foreach(line IN LISTS shown)
  string(REPLACE " " ";" line "${line}")
  list(GET line 0 picture)
  list(GET line 1 count)
  math(EXPR frames "${frames} + ${count}")
  math(EXPR end "(${frames} * 20000 + ${frames_a_second_100}) / (2 * ${frames_a_second_100})")
  math(EXPR delay "${end} - ${ended}")
  set(ended ${end})
  list(APPEND arguments -delay ${delay} ${WORK_DIR}/${picture})
endforeach()
# The GIF says what made it and what it shows, in a comment of its first
# picture alone: ImageMagick gives the comment to the pictures read after it.
list(LENGTH shown pictures)
string(CONCAT comment "MORPH.PCE under mednafen, made by pce-morph-gif: ${pictures} pictures, "
              "${frames} frames at 59.83 a second, ${ended} hundredths of a second")
list(INSERT arguments 3 +comment)
execute_process(
  COMMAND ${CONVERT} -loop 0 -comment "${comment}" ${arguments} -sample ${shown_size}!
          -layers Optimize ${OUTPUT}
  RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ImageMagick could not make ${OUTPUT}:\n${messages}")
endif()
file(SIZE ${OUTPUT} size)
message(STATUS "${OUTPUT}: ${comment}, ${size} bytes")
file(REMOVE_RECURSE ${WORK_DIR})

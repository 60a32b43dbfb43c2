# Makes docs/dos-morph.md's picture: MORPH.COM draws every FRAME_STEP-th frame of
# the loop under DOSBox with no window, and ImageMagick puts the PCX files
# it wrote together as an animated GIF that plays at the loop's own pace, at
# the shape a monitor gives the picture.
#   cmake -DDOSBOX=<dosbox> -DCONVERT=<ImageMagick's convert> -DPROGRAM=<MORPH.COM>
#         -DFRAME_STEP=<n> -DOUTPUT=<file.gif> -DWORK_DIR=<scratch folder> -P gif.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/machines/dos_run.cmake)
# The loop's length in frames, and the frames a second of VGA's 320 x 200
# mode, as docs/dos-morph.md gives them.
set(loop_frames 792)
set(retraces_a_second 70)
# A monitor stretches VGA's 320 x 200 over a 4 : 3 screen, so each pixel is
# 6/5 as tall as it is wide. A GIF has square pixels: each frame is made
# 320 x 240 by repeating every fifth row (nearest neighbour, no new colours).
set(shown_size 320x240)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/c)
file(COPY_FILE ${PROGRAM} ${WORK_DIR}/c/MORPH.COM)
set(runs "")
set(pictures "")
math(EXPR last "${loop_frames} - 1")
foreach(frame RANGE 0 ${last} ${FRAME_STEP})
  string(APPEND runs "MORPH ${frame}\r\nren FRAME.PCX F${frame}.PCX\r\n")
  list(APPEND pictures ${WORK_DIR}/c/F${frame}.PCX)
endforeach()
# A batch file of their own: DOSBox's autoexec holds only a few kilobytes.
file(WRITE ${WORK_DIR}/c/FRAMES.BAT "${runs}")
run_in_dosbox(${DOSBOX} ${WORK_DIR} "call FRAMES.BAT\n" 600 status messages)
foreach(picture IN LISTS pictures)
  if(NOT EXISTS ${picture})
    message(FATAL_ERROR "MORPH.COM under DOSBox left no ${picture} (${status}):\n${messages}")
  endif()
endforeach()

# GIF counts time in hundredths of a second.
math(EXPR delay "(${FRAME_STEP} * 100 + ${retraces_a_second} / 2) / ${retraces_a_second}")
execute_process(
  COMMAND ${CONVERT} -delay ${delay} -loop 0 ${pictures} -sample ${shown_size}! -layers Optimize
          ${OUTPUT}
  RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ImageMagick could not make ${OUTPUT}:\n${messages}")
endif()
file(SIZE ${OUTPUT} size)
list(LENGTH pictures count)
message(STATUS "${OUTPUT}: ${count} frames, ${delay}/100 s each, ${size} bytes")

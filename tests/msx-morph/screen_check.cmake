# msx_morph_check_screen(<frame> <screen.png> <shown colour>), for a -P
# script given NATIVE (native_frame.c), CONVERT, COMPARE and WORK_DIR: frame
# <frame> of MORPH.ROM's loop as openMSX's raw screenshot <screen.png> took
# it, against the same frame drawn natively: every pixel of the screen lit
# where and only where the native frame's are, its border dark, and the
# palette entry it is drawn in, "entry RGB" as openMSX's getcolor gives it,
# of the same colour. Stops the script at the first difference.
function(msx_morph_check_screen frame screen shown_colour)
  cmake_path(GET screen STEM name)
  execute_process(COMMAND ${NATIVE} ${frame} ${WORK_DIR}/${name}_expected.pgm
                  RESULT_VARIABLE status OUTPUT_VARIABLE expected_colour)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NATIVE} ${frame} failed (${status})")
  endif()
  if(NOT shown_colour STREQUAL expected_colour)
    message(FATAL_ERROR "frame ${frame}: palette entry and colour ${shown_colour} on the MSX, "
                        "${expected_colour} natively")
  endif()

  # openMSX's raw screenshot is 320 x 240: screen 5's 256 x 212 inside a
  # border of 32 columns and 14 rows.
  execute_process(COMMAND ${CONVERT} ${screen} -format "%w %h" info: OUTPUT_VARIABLE size)
  if(NOT size STREQUAL "320 240")
    message(FATAL_ERROR "frame ${frame}: openMSX's screenshot is ${size}, not 320 240")
  endif()
  execute_process(COMMAND ${CONVERT} ${screen} -colorspace Gray -threshold 0 -fill black
                          -draw "rectangle 32,14 287,225" -format "%[fx:maxima]" info:
                  OUTPUT_VARIABLE border)
  if(NOT border STREQUAL "0")
    message(FATAL_ERROR "frame ${frame}: something is lit in the border")
  endif()
  execute_process(COMMAND ${CONVERT} ${screen} -crop 256x212+32+14 +repage -colorspace Gray
                          -threshold 0 ${WORK_DIR}/${name}_shown.pgm
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${COMPARE} -metric AE ${WORK_DIR}/${name}_expected.pgm
                          ${WORK_DIR}/${name}_shown.pgm ${WORK_DIR}/${name}_difference.png
                  RESULT_VARIABLE status ERROR_VARIABLE differing)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "frame ${frame}: ${differing} pixels differ between the MSX's screen and "
                        "the native frame; see ${WORK_DIR}/${name}_difference.png")
  endif()
endfunction()

# MORPH.ROM's data, which the linker places from 0xC000, against the
# camera's tables for each frame, which camera_z80.s places on pages of RAM
# of their own that the linker does not see: the data must end at or below
# their start. And its code, from 0x4020, against the camera's constant
# tables on their own pages of ROM: the code must end at or below the first.
# And the second grid, placed by hand, above the camera's pages of the
# turn's tables, and the interrupt's table and jump above it (blanks_z80.s),
# at least 1 KiB below the stack's top at 0xF380.
#   cmake -DSYMBOLS=<MORPH.ROM.noi> -P memory_check.cmake
file(READ ${SYMBOLS} symbols)
foreach(symbol s__HEAP _camera_z80_tables _camera_z80_tables_end _camera_tilt_sine
               s__INITIALIZER l__INITIALIZER _msx_morph_second_grid _blanks_table _blanks_jump)
  if(NOT symbols MATCHES "DEF ${symbol} 0x([0-9A-Fa-f]+)")
    message(FATAL_ERROR "${SYMBOLS}: no address for ${symbol}")
  endif()
  math(EXPR ${symbol} "0x${CMAKE_MATCH_1}")
endforeach()
if(s__HEAP GREATER _camera_z80_tables)
  math(EXPR over "${s__HEAP} - ${_camera_z80_tables}")
  message(FATAL_ERROR "MORPH.ROM's data ends ${over} bytes past the start of camera_z80.s's tables")
endif()
# The initialiser's copy is the last of the code's areas.
math(EXPR code_end "${s__INITIALIZER} + ${l__INITIALIZER}")
if(code_end GREATER _camera_tilt_sine)
  math(EXPR over "${code_end} - ${_camera_tilt_sine}")
  message(FATAL_ERROR "MORPH.ROM's code ends ${over} bytes past the start of the camera's tables")
endif()
set(turn_end ${_camera_z80_tables_end})
math(EXPR grid_end "${_msx_morph_second_grid} + 2 * 357")
math(EXPR stack_room "0xF380 - 1024")
if(_msx_morph_second_grid LESS turn_end OR grid_end GREATER stack_room)
  message(FATAL_ERROR "MORPH.ROM's second grid, ${_msx_morph_second_grid} to ${grid_end}, is not "
                      "between the turn's tables' end, ${turn_end}, and 1 KiB below the stack")
endif()
# The table's 257 bytes, and the jump's 3.
math(EXPR table_end "${_blanks_table} + 257")
math(EXPR jump_end "${_blanks_jump} + 3")
if(_blanks_table LESS grid_end OR _blanks_jump LESS table_end OR jump_end GREATER stack_room)
  message(FATAL_ERROR "MORPH.ROM's interrupt table at ${_blanks_table} and jump at ${_blanks_jump} "
                      "are not between the second grid's end, ${grid_end}, and 1 KiB below the stack")
endif()

# Every write of the display page, register 2, that the cartridge makes with
# the display on, until $flip_frames frames have been shown, against the
# V9938's own flag of the vertical blank at that moment (VR, bit 6 of status
# register 2): each must come in the blank, so that no screen shows parts of
# two pages. A register write is two bytes to port 0x99, the value and then
# 0x80 with the register's number; a read of the port starts a pair again.
set flip_first {}
set flip_count 0
set flip_lines {}

proc flip_on_control {} {
  if {$::flip_first eq {}} {
    set ::flip_first $::wp_last_value
    return
  }
  set ::flip_first {}
  set pc [reg PC]
  # The BIOS's own writes come from below 0x4000.
  if {$::wp_last_value != 0x82 || $pc < 0x4000 || $pc >= 0xC000
      || !([debug read "VDP regs" 1] & 0x40)} {
    return
  }
  incr ::flip_count
  set line [machine_info VDP_line_in_frame]
  if {!([debug read "VDP status regs" 2] & 0x40)} {
    puts stderr "frame [peek16 0xC000]'s page written on line $line of the video frame,\
outside the vertical blank"
    exit 1
  }
  dict incr ::flip_lines $line
}

debug set_watchpoint write_io 0x99 {} flip_on_control
debug set_watchpoint read_io 0x99 {} {set ::flip_first {}}
msx_when_word 0xC000 $flip_frames 600 {
  puts stderr "$flip_count page flips in $flip_frames frames, each in the vertical blank,\
on lines [lsort -integer [dict keys $flip_lines]]"
  exit
}

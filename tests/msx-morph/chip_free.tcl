# Every write to the V9938's command registers (32 to 46) that the cartridge
# makes, directly through port 0x99 or through port 0x9B as register 17
# points, from the first frame shown until $free_frames frames have been,
# against the chip's own CE flag (bit 0 of status register 2) at that
# moment: each must find the
# chip free, as the data book says the registers take no write while a
# command runs. Each write of the display page, register 2, must find the
# frame's last line ended too, and each LINE command must draw on a page in
# its palette entry, 1 on page 0 and 2 on page 1, as the registers written
# so far hold them (the clear leaves colour 0). And the count of vertical
# blanks, JIFFY at 0xFC9E, must keep up with the video frames that passed:
# the interrupt that the lines' sending holds back must never wait a whole
# frame.
set free_first {}
set free_registers {}
set free_lines 0
set free_indirect 0
set free_writes 0
set free_flips 0
set free_was_busy 0
set free_armed 0

# From the first frame shown on: before it, the BIOS draws its own logo.
proc free_busy {} {
  expr {$::free_armed && [debug read "VDP status regs" 2] & 0x01}
}

# openMSX's exit ends the run only once the script returns, and a later
# exit would set another status: a fault is told once, and ends the run.
set free_failed 0
proc free_fail {what} {
  if {!$::free_failed} {
    set ::free_failed 1
    puts stderr "frame [peek16 0xC000]: $what while the chip ran a command,\
at [format %04X [reg PC]]"
    exit 1
  }
}

# Register r written with value: a LINE command, 0x70 to register 46, must
# find the page in DY's high byte and its entry in the colour.
proc free_written {r value} {
  dict set ::free_registers $r $value
  if {$r != 46 || $value != 0x70 || !$::free_armed} {
    return
  }
  incr ::free_lines
  set page [expr {[dict exists $::free_registers 39] ? [dict get $::free_registers 39] : -1}]
  set colour [expr {[dict exists $::free_registers 44] ? [dict get $::free_registers 44] : -1}]
  if {$colour != $page + 1 && !$::free_failed} {
    set ::free_failed 1
    puts stderr "frame [peek16 0xC000]: a line on page $page in colour $colour,\
at [format %04X [reg PC]]"
    exit 1
  }
}

# A watchpoint sees a write once it is made, when a command it starts runs:
# each pair's chip as its first byte, the value, found it.
proc free_on_control {} {
  if {$::free_first eq {}} {
    set ::free_first $::wp_last_value
    set ::free_was_busy [free_busy]
    return
  }
  set value $::free_first
  set ::free_first {}
  # A register's number has bit 7 set and bit 6 clear.
  if {($::wp_last_value & 0xC0) != 0x80} {
    return
  }
  set register [expr {$::wp_last_value & 0x3F}]
  free_written $register $value
  if {$register == 17} {
    set ::free_indirect [expr {$value & 0x3F}]
  } elseif {$register >= 32 && $register <= 46} {
    incr ::free_writes $::free_armed
    if {$::free_was_busy} {
      free_fail "register $register written"
    }
  } elseif {$register == 2 && $::free_armed} {
    incr ::free_flips
    if {$::free_was_busy} {
      free_fail "the page shown"
    }
  }
}

# The command, register 46, is checked by the writes before it, a few
# T-states before: it is the last of 32 to 46, each written in turn.
proc free_on_indirect {} {
  free_written $::free_indirect $::wp_last_value
  if {$::free_armed && $::free_indirect >= 32 && $::free_indirect < 46} {
    incr ::free_writes
    if {[free_busy]} {
      free_fail "register $::free_indirect written through register 17"
    }
  }
  if {$::free_indirect < 63} {
    incr ::free_indirect
  }
}

# The video frames since time t0, at 228 cycles of 3.58 MHz a line, 262
# lines a frame.
proc free_frames_since {t0} {
  expr {int(([machine_info time] - $t0) * 3579545.0 / (228 * 262))}
}

debug set_watchpoint write_io 0x99 {} free_on_control
debug set_watchpoint read_io 0x99 {} {set ::free_first {}}
debug set_watchpoint write_io 0x9B {} free_on_indirect
msx_when_word 0xC000 1 600 {
  set ::free_armed 1
  set ::free_t0 [machine_info time]
  set ::free_jiffy [peek16 0xFC9E]
  msx_when_word 0xC000 $free_frames 600 {
    set blanks [free_frames_since $::free_t0]
    set counted [expr {([peek16 0xFC9E] - $::free_jiffy) & 0xFFFF}]
    if {$::free_failed} {
    } elseif {abs($counted - $blanks) > 1} {
      puts stderr "JIFFY counted $counted vertical blanks in $blanks video frames"
      exit 1
    } else {
      puts stderr "$free_writes command register writes and $free_flips page flips in\
$free_frames frames, each with the chip free, $free_lines lines each in its page's colour;\
$counted of $blanks vertical blanks counted"
      exit
    }
  }
}

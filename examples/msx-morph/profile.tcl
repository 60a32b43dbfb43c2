# Where the frames of MORPH.ROM's loop go: the machine's time at the entry
# of each step of a frame, caught by breakpoints at the addresses given
# (clear, start, blend, view, lines, show), and each step's mean and most
# over the 160 frames of a whole loop from the second frame shown on, in
# milliseconds of the 3.58 MHz machine. A frame's steps: the clear's set-up,
# the walk's start (a half at the last frame that holds a shape, a half at a
# blend's first) or its step (the blend's other frames), the camera of the
# next frame with the colour, which sends this frame's lines between its
# vertices, the lines left after it, and the wait for the vertical blank
# that shows it. Beside the steps, within each frame: the video chip's time
# at the clear and at the lines, from its own flag of a command running;
# the Z80's time in the pump (at pump) from the camera's calls, entry to
# return; and in the vertical blank's interrupt handler, from its entry (at
# interrupt) to its return.
set ::marks {}
foreach step {start blend view lines show} {
  debug set_bp [set ::$step] {} "lappend ::marks \[list $step \[machine_info time\]\]"
}
# A clear starts a frame, and ends the last one's parts.
debug set_bp $::clear {} {
  lappend ::marks [list clear [machine_info time] $::part_times]
  set ::part_times {}
  set ::chip_commands 0
}

set ::steps {
  {the clear's set-up and the frame's moment} clear {start blend view}
  {the walk's start (morph_walk_start)} start view
  {the blend, a step of the walk (morph_walk_next)} blend view
  {the next frame's camera and colour, this frame's lines sent between its vertices} view lines
  {the lines left after the camera, to the last one's end} lines show
  {the wait for a vertical blank, the page shown} show next
}
set ::parts {
  {the chip's clear, HMMV} clear_chip
  {the chip's time a line, of those left after the camera} line_chip
  {the pump's calls from the camera, the handler's time left out} pump
  {the interrupt handler} interrupt
}

# Each part's time in the frame so far.
set ::part_times {}
proc msx_profile_add {part seconds} {
  if {[dict exists $::part_times $part]} {
    set seconds [expr {[dict get $::part_times $part] + $seconds}]
  }
  dict set ::part_times $part $seconds
}

# The chip's first command in a frame is its clear. openMSX sees a command
# end when the program next reads the chip's status: the lines' time is
# taken where the pump waits for each, those left after the camera, and
# given for one line.
set ::chip_start {}
set ::chip_commands 0
set ::after_camera 0
debug set_bp $::lines {} {set ::after_camera 1}
debug set_bp $::show {} {set ::after_camera 0}
debug probe set_bp VDP.commandExecuting {} {
  if {[debug probe read VDP.commandExecuting]} {
    set ::chip_start [machine_info time]
  } elseif {$::chip_start ne {}} {
    set seconds [expr {[machine_info time] - $::chip_start}]
    if {$::chip_commands == 0} {
      msx_profile_add clear_chip $seconds
    } elseif {$::after_camera} {
      msx_profile_add line_chip $seconds
      msx_profile_add lines_after 1
    }
    incr ::chip_commands
    set ::chip_start {}
  }
}

# The pump's return into the camera, its one caller, found at its first
# call.
set ::pump_return {}
set ::pump_entry {}
debug set_bp $::pump {} {
  if {$::pump_return eq {}} {
    set ::pump_return [peek16 [reg SP]]
    debug set_bp $::pump_return {} {
      if {$::pump_entry ne {}} {
        msx_profile_add pump [expr {[machine_info time] - $::pump_entry}]
        set ::pump_entry {}
      }
    }
  }
  set ::pump_entry [machine_info time]
}

# The handler returns where the interrupt came: a breakpoint there, once.
# The pump's time leaves out the handler's, which it lets in.
debug set_bp $::interrupt {} {
  set ::interrupt_entry [machine_info time]
  set ::interrupt_bp [debug set_bp [peek16 [reg SP]] {} {
    set seconds [expr {[machine_info time] - $::interrupt_entry}]
    msx_profile_add interrupt $seconds
    if {$::pump_entry ne {}} {
      set ::pump_entry [expr {$::pump_entry + $seconds}]
    }
    debug remove_bp $::interrupt_bp
  }]
}

proc msx_profile_report {} {
  set frame {}
  set totals {}
  foreach mark $::marks {
    lassign $mark step time parts
    if {$step eq "clear" && [dict exists $frame clear]} {
      dict set frame next $time
      foreach {name part} $::parts {
        set seconds 0.0
        if {[dict exists $parts $part]} {
          set seconds [dict get $parts $part]
        }
        # A line's time in microseconds, where the frame had any left.
        if {$part eq "line_chip"} {
          if {![dict exists $parts lines_after]} {
            continue
          }
          dict lappend totals $name [expr {1e6 * $seconds / [dict get $parts lines_after]}]
          continue
        }
        dict lappend totals $name [expr {1000.0 * $seconds}]
      }
      foreach {name start ends} $::steps {
        foreach end $ends {
          if {[dict exists $frame $start] && [dict exists $frame $end]} {
            dict lappend totals $name [expr {1000.0 * ([dict get $frame $end] - [dict get $frame $start])}]
            break
          }
        }
      }
      set frame {}
    }
    # A step's first entry in a frame: the walk steps its two parts.
    if {![dict exists $frame $step]} {
      dict set frame $step $time
    }
  }
  set names {}
  foreach {name start ends} $::steps {
    lappend names $name
  }
  foreach {name part} $::parts {
    lappend names $name
  }
  foreach name $names {
    # A part no frame had, such as lines left after the camera, is 0.
    set times {}
    if {[dict exists $totals $name]} {
      set times [dict get $totals $name]
    }
    set sum 0.0
    set most 0.0
    foreach t $times {
      set sum [expr {$sum + $t}]
      if {$t > $most} {
        set most $t
      }
    }
    set unit [expr {[string match "*a line*" $name] ? "us" : "ms"}]
    puts stderr "$name: [format %.1f [expr {[llength $times] ? $sum / [llength $times] : 0.0}]] $unit on average in\
[llength $times] frames, [format %.1f $most] at most"
  }
}

# From the first frame shown to the clear after the 161st.
msx_when_word 0xC000 1 600 {
  set ::marks [lrange $::marks end end]
  msx_when_word 0xC000 162 600 {
    msx_profile_report
    exit
  }
}

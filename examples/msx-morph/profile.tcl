# Where the frames of MORPH.ROM's loop go: the machine's time at the entry
# of each step of a frame, caught by breakpoints at the addresses given
# (clear, start, blend, view, lines, show), and each step's mean and most
# over the 160 frames of a whole loop from the second frame shown on, in
# milliseconds of the 3.58 MHz machine. A frame's steps: the clear's set-up,
# the walk's start (a half at the last frame that holds a shape, a half at a
# blend's first) or its step (the blend's other frames), the turn's tables
# with the vertices and the colour, the LINE commands, and the wait for the
# vertical blank that shows it.
set ::marks {}
foreach step {clear start blend view lines show} {
  debug set_bp [set ::$step] {} "lappend ::marks \[list $step \[machine_info time\]\]"
}

set ::steps {
  {the clear's set-up and the frame's moment} clear {start blend view}
  {the walk's start (morph_walk_start)} start view
  {the blend, a step of the walk (morph_walk_next)} blend view
  {the turn's tables, the 357 vertices and the colour} view lines
  {the 676 LINE commands, to the last one's end} lines show
  {the wait for a vertical blank, the page shown} show next
}

proc msx_profile_report {} {
  set frame {}
  set totals {}
  foreach mark $::marks {
    lassign $mark step time
    if {$step eq "clear" && [dict exists $frame clear]} {
      dict set frame next $time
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
  foreach {name start ends} $::steps {
    set times [dict get $totals $name]
    set sum 0.0
    set most 0.0
    foreach t $times {
      set sum [expr {$sum + $t}]
      if {$t > $most} {
        set most $t
      }
    }
    puts stderr "$name: [format %.1f [expr {$sum / [llength $times]}]] ms on average in\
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

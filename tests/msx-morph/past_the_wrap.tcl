# MORPH.ROM as it is released, with 0 frames to show, for ever: once it has
# shown its first frame, its count of frames shown (the word at 0xC000) set
# to 65534, which must then go round through 0 and on. Once the count is 2
# and again once it is 4, the screen taken to $before and $after, with the
# frame it shows, counted from the cartridge's first, and that frame's
# palette entry and colour: "past the wrap: count 2, frame 5, colour 2 777".
# The count is set again where the cartridge's own step of it, between its
# read and its write, lost the first setting.
proc wrap_set {} {
  set ::wrap_true [peek16 0xC000]
  poke16 0xC000 65534
  after time [expr {1.0 / 60}] wrap_check_set
}

proc wrap_check_set {} {
  set shown [peek16 0xC000]
  if {$shown != 65534 && $shown != 65535} {
    wrap_set
  } else {
    wrap_watch 2
  }
}

# Each screen taken once its frame has been shown and the machine has run a
# little at its own speed.
proc wrap_watch {count} {
  set shown [peek16 0xC000]
  if {$shown == $count} {
    msx_at_machine_speed 0.1 [list wrap_take $count]
  } elseif {[machine_info time] > $::wrap_limit} {
    puts stderr "the count of frames shown stopped at $shown,\
[expr {$shown >= 65534 ? "before" : "past"}] the wrap"
    exit 1
  } else {
    after time [expr {1.0 / 60}] [list wrap_watch $count]
  }
}

proc wrap_take {shown} {
  # The frame shown is the one before the count's: frame 0 makes it 1.
  set frame [expr {$::wrap_true + (($shown - 65534) & 0xFFFF) - 1}]
  set entry [expr {1 + $frame % 2}]
  puts stderr "past the wrap: count $shown, frame $frame, colour $entry [getcolor $entry]"
  if {$shown == 2} {
    screenshot -raw $::before
    set ::speed 5000
    wrap_watch 4
  } else {
    screenshot -raw $::after
    exit
  }
}

msx_when_word 0xC000 1 600 {
  set wrap_limit [expr {[machine_info time] + 20}]
  wrap_set
}

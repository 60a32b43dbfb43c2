# The machine's time from C-BIOS's call of the cartridge's INIT (the address
# at 0x4002 of $cartridge, run from slot 1) to the first frame shown, when
# MORPH.ROM's count of frames shown, the word at 0xC000, is first set to 1:
# printed as "init <s> first frame <s>", in seconds of the machine's time.
set in [open $cartridge rb]
binary scan [read $in 4] x2su init
close $in
debug set_bp $init {[pc_in_slot 1]} {
  if {![info exists ::started]} {
    set ::started [machine_info time]
  }
}
debug set_watchpoint write_mem 0xC000 {} {
  if {[info exists ::started] && $::wp_last_value == 1} {
    puts stderr "init $::started first frame [machine_info time]"
    exit
  }
}
after time 60 {
  puts stderr "no frame shown in 60 seconds of the machine's time"
  exit 1
}

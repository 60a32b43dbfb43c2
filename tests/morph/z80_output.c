/* Standard output for the Z80 programs under sz80, ucsim's Z80 simulator:
   its simulator interface, turned on at 0x7FFF (-I if=rom[0x7fff],out=FILE),
   writes the character that follows a 'w' to FILE, apart from what the
   simulator itself prints. 0x7FFF lies between the programs' code, from
   0x200, and their data, from 0x8000. Not at the top of memory: SDCC's
   start-up code sets the stack pointer to 0, so the first push writes
   0xFFFF. */
#include <stdio.h>

#define SIMULATOR_INTERFACE (*(volatile unsigned char *)0x7fff)

int putchar(int c) {
  SIMULATOR_INTERFACE = 'w';
  SIMULATOR_INTERFACE = (unsigned char)c;
  return c;
}

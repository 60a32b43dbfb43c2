/* The morph check: for tables and pairs of tables built into one program, it
   prints what a machine's compiler made of them, one line each, to be
   compared with what the build machine computes from the headers' text. C89,
   for every machine the tables are used on. */
#ifndef MORPH_CHECK_H
#define MORPH_CHECK_H

#include <stddef.h>

/* Readies the output: on an AVR, its first serial port. */
void check_begin(void);

/* "name: <size> bytes, first vertex <x> <y> <z>", size given by sizeof. */
void check_table(const char *name, const short *table, size_t size);

/* "from to to at <t>: <sum>" for t = 0, 1, 85, 128, 255 and 256, the sum of
   the blended coordinates, each times its position counted from 1. */
void check_pair(const char *from_name, const short *from, const char *to_name, const short *to);

/* "-32768 to 32767 at 128: <blend>" and "32767 to -32768 at 255: <blend>",
   the limits of a short, 65535 apart. */
void check_limits(void);

/* Ends the program: its exit status where there is one to give; on an AVR,
   with interrupts off and the processor asleep, which ends a simulation. */
int check_end(void);

#endif

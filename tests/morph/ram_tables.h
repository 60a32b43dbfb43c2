/* The tables of a morph check that holds them in RAM, as arrays of short,
   by their positions in check_chain: what ram_tables.c's hooks read. */
#ifndef RAM_TABLES_H
#define RAM_TABLES_H

#include <stddef.h>

extern short *const ram_tables[];
extern const size_t ram_sizes[];

#endif

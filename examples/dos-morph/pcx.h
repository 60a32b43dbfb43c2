/* A 320 x 200 picture of 256 colours as a PCX file, version 5: each row
   run-length coded, then the palette. C89. */
#ifndef PCX_H
#define PCX_H

#include <stdio.h>

/* The 128-byte header. */
void pcx_write_header(FILE *out);

/* One row of 320 palette entries. */
void pcx_write_row(FILE *out, const unsigned char *row);

/* The palette, 256 entries of red, green and blue in VGA's 6 bits, written
   in the file's 8 bits. */
void pcx_write_palette(FILE *out, const unsigned char *palette);

#endif

/* The four vertex tables for a sketch on an AVR board, kept in flash: an
   Arduino Uno's 2 KiB of RAM hold none of them, its 32 KiB of flash all four.
   Read them through vertexTablesRead, a coordinate at a time, and blend them
   a vertex at a time with vertexTablesMorph. Everything else of the library
   sits in vertex_tables/. */
#ifndef VERTEX_TABLES_ARDUINO_H
#define VERTEX_TABLES_ARDUINO_H

#include <avr/pgmspace.h>
/* Here, so that morph.h's include of it, within extern "C", adds nothing. */
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#include "vertex_tables/morph.h"
/* The sizes alone: the arrays are in flash, under the names below. */
#define VERTEX_TABLES_SIZES_ONLY
#include "vertex_tables/vertex_tables.h"
/* What every screen's drawing takes: the loop's schedule, its tables in
   order and the edges (wireframe.h says how). */
#include "vertex_tables/wireframe.h"
/* The wireframe for a screen of 128 x 64 one-bit pixels, drawn through the
   camera into a 1 KiB buffer in the page layout of an SSD1306 display
   controller (the layout most such displays' libraries take):

     unsigned char pages[PAGES_BYTES];      cleared before each frame
     pages_frame_draw(pages, n, vertex);    frame n of the loop

   vertex gives vertex n of a blend; vertexTablesMorph makes one from the
   tables in flash (see the MorphDisplay example). The camera's tables for
   that screen were made when the library was, and sit in flash. */
#include "vertex_tables/pages.h"
#include "vertex_tables/pages_frame.h"

/* Every table holds x, y and z of VERTEX_TABLES_VERTICES (357) vertices, in
   the same grid order: vertex n of one table sits where vertex n of every
   other does. In flash, defined from the headers by tables_in_flash.c:
   indexed as arrays they would read RAM at the same addresses. */
extern const short vertexTablesFlat[VERTEX_TABLES_LENGTH] PROGMEM;
extern const short vertexTablesCylinder[VERTEX_TABLES_LENGTH] PROGMEM;
extern const short vertexTablesSphere[VERTEX_TABLES_LENGTH] PROGMEM;
extern const short vertexTablesTorus[VERTEX_TABLES_LENGTH] PROGMEM;

/* Coordinate i, from 0 to VERTEX_TABLES_LENGTH - 1, of one of the tables. */
short vertexTablesRead(const short *table, int i);

/* Vertex n, from 0 to VERTEX_TABLES_VERTICES - 1, blended from table from
   towards table to at step t, from 0 (from) to MORPH_STEPS, 256 (to): each
   coordinate as morph_blend gives it, right where int has 16 bits. */
void vertexTablesMorph(const short *from, const short *to, int n, int t, short *x, short *y,
                       short *z);

#ifdef __cplusplus
}
#endif

#endif

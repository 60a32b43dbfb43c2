/* The wireframe: the grid's rows and columns as straight lines between
   neighbouring vertices, each pixel given as its offset in a 320 x 200
   picture of bytes, row by row. C89. */
#ifndef LINES_H
#define LINES_H

#include "camera.h"
#include "vertex_tables.h"

#define GRID_ROWS VERTEX_TABLES_ROWS
#define GRID_COLUMNS VERTEX_TABLES_COLUMNS
#define GRID_VERTICES VERTEX_TABLES_VERTICES

/* Room for the pixels of one wireframe: the most any frame of the loop
   draws is 8288, a pixel where a row crosses a column counted twice. */
#define LINES_MOST_PIXELS 8448

/* The offsets of the pixels of the lines joining each vertex of grid (row by
   row, every one on the screen) to its neighbours in its row and its column,
   written to pixels; gives how many. Past LINES_MOST_PIXELS the rest are
   left out. */
int lines_draw(unsigned int *pixels, const struct camera_point *grid);

#endif

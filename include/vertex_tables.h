/* vertex_tables.h: the size of the four vertex tables, and the tables
   declared. C89.

   Include it in every file that uses a table, and each table's own header
   ("sphere.h"), which defines its array, in exactly one file of the program:

     #include "vertex_tables.h"
     short y = sphere[3 * n + 1]; (y of vertex n)

   Vertex n, counted from 0, is the grid's row n / VERTEX_TABLES_COLUMNS and
   column n % VERTEX_TABLES_COLUMNS; its x, y and z are coordinates 3 n,
   3 n + 1 and 3 n + 2 of every table. Where the arrays are defined under
   other names or types (in flash, say), define VERTEX_TABLES_SIZES_ONLY
   first for the sizes alone. */
#ifndef VERTEX_TABLES_H_INCLUDED
#define VERTEX_TABLES_H_INCLUDED

#define VERTEX_TABLES_ROWS 17
#define VERTEX_TABLES_COLUMNS 21
#define VERTEX_TABLES_VERTICES (VERTEX_TABLES_ROWS * VERTEX_TABLES_COLUMNS)
#define VERTEX_TABLES_LENGTH (3 * VERTEX_TABLES_VERTICES)

#ifndef VERTEX_TABLES_SIZES_ONLY
extern short flat[VERTEX_TABLES_LENGTH];
extern short cylinder[VERTEX_TABLES_LENGTH];
extern short sphere[VERTEX_TABLES_LENGTH];
extern short torus[VERTEX_TABLES_LENGTH];
#endif

#endif

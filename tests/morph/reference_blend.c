/* morph.c's portable blend, as reference_blend and reference_table, and its
   walk as reference_walk_start and reference_walk_next, for a program that
   holds a machine's own beside it. */
#define MORPH_PORTABLE
#define morph_blend reference_blend
#define morph_table reference_table
#define morph_walk_start reference_walk_start
#define morph_walk_next reference_walk_next
#include "morph.c"

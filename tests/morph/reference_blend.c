/* morph.c's portable blend, as reference_blend and reference_table, for a
   program that holds a machine's own beside it. */
#define MORPH_PORTABLE
#define morph_blend reference_blend
#define morph_table reference_table
#include "morph.c"

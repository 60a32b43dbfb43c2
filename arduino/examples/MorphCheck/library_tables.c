/* What the morph check (morph_check.c) reads of a board's tables: the four
   in flash, each read by vertexTablesRead and each vertex blended by
   vertexTablesMorph. */
#include <VertexTables.h>

#include "morph_check.h"

static const short *const tables[] = {vertexTablesFlat, vertexTablesCylinder, vertexTablesSphere,
                                      vertexTablesTorus, vertexTablesFlat};
const char *const check_chain[] = {"flat", "cylinder", "sphere", "torus", "flat"};
const int check_chain_length = 5;

short check_read(int k, int i) {
  return vertexTablesRead(tables[k], i);
}

void check_vertex(int from, int to, int n, int t, short xyz[3]) {
  vertexTablesMorph(tables[from], tables[to], n, t, &xyz[0], &xyz[1], &xyz[2]);
}

size_t check_size(int k) {
  (void)k;
  return sizeof vertexTablesFlat;
}

short check_blend(int from, int to, int t) {
  return morph_blend(from, to, t);
}

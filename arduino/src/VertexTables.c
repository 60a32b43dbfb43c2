#include "VertexTables.h"

short vertexTablesRead(const short *table, int i) {
  return (short)pgm_read_word(table + i);
}

void vertexTablesMorph(const short *from, const short *to, int n, int t, short *x, short *y,
                       short *z) {
  int i = 3 * n;

  *x = morph_blend(vertexTablesRead(from, i), vertexTablesRead(to, i), t);
  *y = morph_blend(vertexTablesRead(from, i + 1), vertexTablesRead(to, i + 1), t);
  *z = morph_blend(vertexTablesRead(from, i + 2), vertexTablesRead(to, i + 2), t);
}

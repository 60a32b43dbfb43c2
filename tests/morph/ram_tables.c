/* The morph check's hooks for tables in RAM: each vertex blended by
   morph_table, as a program blends a frame. */
#include "ram_tables.h"
#include "morph.h"
#include "morph_check.h"

size_t check_size(int k) {
  return ram_sizes[k];
}

short check_read(int k, int i) {
  return ram_tables[k][i];
}

void check_vertex(int from, int to, int n, int t, short xyz[3]) {
  morph_table(xyz, ram_tables[from] + 3 * n, ram_tables[to] + 3 * n, 3, t);
}

short check_blend(int from, int to, int t) {
  return morph_blend(from, to, t);
}

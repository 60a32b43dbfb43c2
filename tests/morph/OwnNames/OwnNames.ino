// A sketch with names of its own that the tables' headers also use: it must
// build beside the library, whose arrays are vertexTablesFlat and the rest.
#include <VertexTables.h>

static int flat = 1;
int cylinder = 2;
short sphere[3];
const char *torus = "torus";

void setup() {
  short x, y, z;

  vertexTablesMorph(vertexTablesFlat, vertexTablesTorus, 0, 128, &x, &y, &z);
  sphere[0] = x + flat + cylinder + torus[0];
}

void loop() {}

// The four shapes morph into each other in a loop, flat grid to cylinder to
// sphere to torus and back to the flat grid, each vertex blended from the
// tables in flash as it is drawn. A starting point: put your own drawing in
// beginFrame, drawVertex and showFrame. Here they print a few vertices of
// each frame over Serial.
#include <VertexTables.h>

// How far a frame moves on: 16 steps of the MORPH_STEPS, 256, of a blend.
const int frameSteps = 16;

// Called before the first vertex of a frame: where a display is cleared.
void beginFrame(const char *from, const char *to, int t) {
  Serial.print(from);
  Serial.print(F(" to "));
  Serial.print(to);
  Serial.print(F(", step "));
  Serial.print(t);
  Serial.println(F(" of 256:"));
}

// Where a blended vertex goes, n from 0 to 356: here every hundredth one is
// printed.
void drawVertex(int n, short x, short y, short z) {
  if (n % 100 != 0) {
    return;
  }
  Serial.print(F("  vertex "));
  Serial.print(n);
  Serial.print(F(": "));
  Serial.print(x);
  Serial.print(' ');
  Serial.print(y);
  Serial.print(' ');
  Serial.println(z);
}

// Called when every vertex of a frame has been drawn.
void showFrame() {}

void setup() {
  Serial.begin(9600);
}

void loop() {
  static const short *const shapes[] = {vertexTablesFlat, vertexTablesCylinder, vertexTablesSphere,
                                        vertexTablesTorus};
  static const char *const names[] = {"flat grid", "cylinder", "sphere", "torus"};
  const int count = sizeof shapes / sizeof shapes[0];

  for (int shape = 0; shape < count; ++shape) {
    int next = (shape + 1) % count;
    for (int t = 0; t < MORPH_STEPS; t += frameSteps) {
      beginFrame(names[shape], names[next], t);
      for (int n = 0; n < VERTEX_TABLES_VERTICES; ++n) {
        short x, y, z;
        vertexTablesMorph(shapes[shape], shapes[next], n, t, &x, &y, &z);
        drawVertex(n, x, y, z);
      }
      showFrame();
    }
  }
}

// Prints what this board makes of the tables and of the blend, one line each,
// to be compared with lines worked out elsewhere: for each table its size and
// first vertex; for flat grid to cylinder, cylinder to sphere, sphere to torus
// and torus to flat grid at steps 0, 1, 85, 128, 255 and 256, the sum of the
// 1071 blended coordinates, each times its position counted from 1; and two
// blends between the limits of a short. Then it sleeps with interrupts off,
// which ends a run under simavr.
#include <VertexTables.h>
#include <avr/interrupt.h>
#include <avr/sleep.h>
#include <limits.h>

void printTable(const char *name, const short *table, size_t size) {
  Serial.print(name);
  Serial.print(F(": "));
  Serial.print(size);
  Serial.print(F(" bytes, first vertex "));
  Serial.print(vertexTablesRead(table, 0));
  Serial.print(' ');
  Serial.print(vertexTablesRead(table, 1));
  Serial.print(' ');
  Serial.println(vertexTablesRead(table, 2));
}

// A coordinate and a blend lie within +-480, so a sum stays within
// +-480 * 1071 * 1072 / 2, which a long holds.
void printPair(const char *fromName, const short *from, const char *toName, const short *to) {
  static const int steps[] = {0, 1, 85, 128, 255, MORPH_STEPS};

  for (size_t s = 0; s < sizeof steps / sizeof steps[0]; ++s) {
    long sum = 0;
    for (int n = 0; n < VERTEX_TABLES_VERTICES; ++n) {
      short x, y, z;
      vertexTablesMorph(from, to, n, steps[s], &x, &y, &z);
      long position = 3L * n + 1;
      sum += position * x + (position + 1) * y + (position + 2) * z;
    }
    Serial.print(fromName);
    Serial.print(F(" to "));
    Serial.print(toName);
    Serial.print(F(" at "));
    Serial.print(steps[s]);
    Serial.print(F(": "));
    Serial.println(sum);
  }
}

void printBlend(int from, int to, int t) {
  Serial.print(from);
  Serial.print(F(" to "));
  Serial.print(to);
  Serial.print(F(" at "));
  Serial.print(t);
  Serial.print(F(": "));
  Serial.println(morph_blend(from, to, t));
}

void setup() {
  Serial.begin(9600);
  printTable("flat", vertexTablesFlat, sizeof vertexTablesFlat);
  printTable("cylinder", vertexTablesCylinder, sizeof vertexTablesCylinder);
  printTable("sphere", vertexTablesSphere, sizeof vertexTablesSphere);
  printTable("torus", vertexTablesTorus, sizeof vertexTablesTorus);
  printPair("flat", vertexTablesFlat, "cylinder", vertexTablesCylinder);
  printPair("cylinder", vertexTablesCylinder, "sphere", vertexTablesSphere);
  printPair("sphere", vertexTablesSphere, "torus", vertexTablesTorus);
  printPair("torus", vertexTablesTorus, "flat", vertexTablesFlat);
  printBlend(SHRT_MIN, SHRT_MAX, 128);
  printBlend(SHRT_MAX, SHRT_MIN, 255);
  Serial.flush();
  cli();
  set_sleep_mode(SLEEP_MODE_PWR_DOWN);
  sleep_enable();
  sleep_cpu();
}

void loop() {}

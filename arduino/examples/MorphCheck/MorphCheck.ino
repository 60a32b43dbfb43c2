// Prints what this board makes of the tables and of the blend, one line each,
// to be compared with lines worked out elsewhere: the morph check of
// morph_check.c, which every machine runs, here over the library's tables in
// flash (library_tables.c) and printed over Serial. Then it sleeps with
// interrupts off, which ends a run under simavr.
#include <VertexTables.h>
#include <avr/interrupt.h>
#include <avr/sleep.h>

extern "C" {
#include "morph_check.h"
}

static void printLine(const char *line) {
  Serial.println(line);
}

void setup() {
  Serial.begin(9600);
  check_run(printLine);
  Serial.flush();
  cli();
  sleep_mode();
}

void loop() {}

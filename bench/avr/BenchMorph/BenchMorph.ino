// Times vertexTablesMorph under simavr at every step from 0 to 256 of flat
// grid to cylinder, cylinder to sphere, sphere to torus and torus to flat
// grid, by Timer1 at clk/1 with interrupts off: each call from its call
// instruction to its return, the arguments already in their registers (the
// cycles of two reads of the timer with nothing between taken off); and each
// frame of 357 calls as a plain loop makes them, arguments and loop
// included. Prints one line, then sleeps with interrupts off, which ends a
// run under simavr:
//   vertices <a frame's> calls <calls> cycles <sum> slowest <frame>
//   loops <sum> slowest <frame>
#include <VertexTables.h>
#include <avr/interrupt.h>
#include <avr/sleep.h>

static short x, y, z;

// The timer's count before and after CALL, in registers avr-gcc's
// convention gives the arguments.
#define TIMED(call)                                                                                \
  "cli\n\t"                                                                                        \
  "lds %A[start], %[low]\n\t"                                                                      \
  "lds %B[start], %[high]\n\t" call "lds %A[end], %[low]\n\t"                                      \
  "lds %B[end], %[high]\n\t"                                                                       \
  "sei"

static unsigned timeCall(const short *from, const short *to, int n, int t, bool call) {
  register const short *r24 asm("r24") = from;
  register const short *r22 asm("r22") = to;
  register int r20 asm("r20") = n;
  register int r18 asm("r18") = t;
  register short *r16 asm("r16") = &x;
  register short *r14 asm("r14") = &y;
  register short *r12 asm("r12") = &z;
  // Call-saved, and named, as avr-gcc would otherwise give start r16.
  register unsigned start asm("r10");
  register unsigned end asm("r8");

  if (call) {
    asm volatile(TIMED("call vertexTablesMorph\n\t")
                 : [start] "=&r"(start), [end] "=&r"(end), "+r"(r24), "+r"(r22), "+r"(r20),
                   "+r"(r18)
                 : "r"(r16), "r"(r14),
                   "r"(r12), [low] "n"(_SFR_MEM_ADDR(TCNT1L)), [high] "n"(_SFR_MEM_ADDR(TCNT1H))
                 : "r0", "r26", "r27", "r30", "r31", "memory");
  } else {
    asm volatile(TIMED("")
                 : [start] "=&r"(start), [end] "=&r"(end)
                 : [low] "n"(_SFR_MEM_ADDR(TCNT1L)), [high] "n"(_SFR_MEM_ADDR(TCNT1H)));
  }
  return end - start;
}

// A frame's calls in one window, counted from 0: a slow one may pass the
// timer's 65535 once, which its overflow flag tells. A function of its own,
// as a sketch's frame would be, not folded into setup's many values.
static unsigned long __attribute__((noinline)) timeLoop(const short *from, const short *to, int t) {
  cli();
  TCNT1 = 0;
  TIFR1 = 1 << TOV1;
  for (int n = 0; n < VERTEX_TABLES_VERTICES; ++n) {
    vertexTablesMorph(from, to, n, t, &x, &y, &z);
  }
  unsigned long cycles = TCNT1;
  if (TIFR1 & (1 << TOV1)) {
    cycles += 65536UL;
  }
  sei();
  return cycles;
}

static void printCount(const __FlashStringHelper *name, unsigned long count) {
  Serial.print(name);
  Serial.print(count);
}

void setup() {
  static const short *const chain[] = {vertexTablesFlat, vertexTablesCylinder, vertexTablesSphere,
                                       vertexTablesTorus, vertexTablesFlat};
  unsigned long calls = 0, sum = 0, slowest = 0, loops = 0, slowestLoop = 0;

  Serial.begin(9600);
  // The core sets Timer1 up for PWM: here it counts every cycle.
  TCCR1A = 0;
  TCCR1B = 1 << CS10;
  unsigned empty = timeCall(0, 0, 0, 0, false);
  for (int pair = 0; pair < 4; ++pair) {
    for (int t = 0; t <= MORPH_STEPS; ++t) {
      unsigned long frame = 0;
      for (int n = 0; n < VERTEX_TABLES_VERTICES; ++n) {
        frame += timeCall(chain[pair], chain[pair + 1], n, t, true) - empty;
      }
      calls += VERTEX_TABLES_VERTICES;
      sum += frame;
      slowest = max(slowest, frame);
      unsigned long loop = timeLoop(chain[pair], chain[pair + 1], t) - empty;
      loops += loop;
      slowestLoop = max(slowestLoop, loop);
    }
  }
  printCount(F("vertices "), VERTEX_TABLES_VERTICES);
  printCount(F(" calls "), calls);
  printCount(F(" cycles "), sum);
  printCount(F(" slowest "), slowest);
  printCount(F(" loops "), loops);
  printCount(F(" slowest "), slowestLoop);
  Serial.println();
  Serial.flush();
  cli();
  sleep_mode();
}

void loop() {}

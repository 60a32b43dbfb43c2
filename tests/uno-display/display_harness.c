/* Runs the MorphDisplay sketch for an ATmega328P at 16 MHz under simavr,
   its TWI wired to simavr's SSD1306, and holds the display's memory after
   each transaction against the frames that the same portable C draws here
   natively, frame after frame: the display must show each frame of the run,
   in turn and pixel for pixel. Each frame shown is held against the camera
   in double too (model_frames.h), which the native frames are not.

     display_harness <sketch.elf> <frames | loop> [bus] [parts] [pgm <folder> <every>]

   loop: the loop's frames and one more, so that each of the loop's is
   timed from the end of the one before. bus: the TWI held to a real bus
   and each transaction's bytes taken by a model of a real SSD1306
   (real_bus.h, ssd1306_model.h), whose memory must then show each frame
   too; the first transaction that breaks a rule of either ends the run.
   parts: the speed target's table, for a sketch built with
   PAGES_FRAME_MARK_PARTS, which pages_frame.c and oled.c take to mark each
   part in GPIOR0: each part's cycles for the slowest and the mean
   frame, the bus's time counted at 400 kHz from the bytes, STARTs and STOPs
   that crossed it (simavr finishes a byte sooner than a real bus), and the
   floor. pgm: every <every>-th frame's display as a PGM picture in <folder>.
   Exits 0 when every frame was shown and held the camera in double's. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <simavr/avr_twi.h>
#include <simavr/parts/ssd1306_virt.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

#include "model_frames.h"
#include "morph.h"
#include "pages.h"
#include "pages_frame.h"
#include "real_bus.h"
#include "schedule.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#define CLOCK 16000000UL
/* The ATmega328P's registers in data space. */
#define GPIOR0_ADDRESS 0x3E
/* A real bus at 400 kHz: 9 bits a byte, its ACK among them, and about a
   bit's time for a START or a STOP. */
#define BYTE_CYCLES 360
#define CONDITION_CYCLES 40
/* No frame of the loop comes later than this after the last. */
#define FRAME_LIMIT_CYCLES (CLOCK / 4)
#define PARTS 5

static const char *const part_names[PARTS] = {"other", "blend", "turn and projection", "lines",
                                              "sending"};
static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};

static void native_vertex(int from, int to, int n, int t, short *xyz) {
  int i;

  for (i = 0; i < 3; ++i) {
    xyz[i] = morph_blend(tables[from][3 * n + i], tables[to][3 * n + i], t);
  }
}

/* What one frame took, from the last frame shown to this one. */
struct frame_time {
  unsigned long part[PARTS];
  /* The real bus's time, added to the simulated cycles of sending: simavr
     finishes a byte in a few cycles, so the sum errs long by at most
     those. */
  long bus_correction;
  unsigned long bytes;
  unsigned long starts;
  unsigned long stops;
  unsigned long changed_bytes;
  unsigned long changed_pages;
  unsigned long pixels;
};

/* What crosses the bus: simavr's TWI tells of each START with the address
   byte, of each byte after it and of each STOP. */
struct bus {
  struct frame_time *now;
  int stopped;
};

static void on_bus(struct avr_irq_t *irq, uint32_t value, void *param) {
  struct bus *b = param;
  avr_twi_msg_irq_t message;

  (void)irq;
  message.u.v = value;
  if (message.u.twi.msg & TWI_COND_START) {
    ++b->now->starts;
    ++b->now->bytes;
    b->now->bus_correction += CONDITION_CYCLES + BYTE_CYCLES;
  } else if (message.u.twi.msg & TWI_COND_WRITE) {
    ++b->now->bytes;
    b->now->bus_correction += BYTE_CYCLES;
  }
  if (message.u.twi.msg & TWI_COND_STOP) {
    ++b->now->stops;
    b->now->bus_correction += CONDITION_CYCLES;
    b->stopped = 1;
  }
}

static unsigned long total(const struct frame_time *f) {
  unsigned long sum = 0;
  int i;

  for (i = 0; i < PARTS; ++i) {
    sum += f->part[i];
  }
  return (unsigned long)((long)sum + f->bus_correction);
}

static double ms(double cycles) {
  return cycles * 1000.0 / CLOCK;
}

static void print_frame(const char *what, const struct frame_time *f, double scale) {
  int i;

  printf("%s frame: %.0f cycles, %.2f ms, %.1f frames a second\n", what, total(f) / scale,
         ms(total(f) / scale), CLOCK / (total(f) / scale));
  for (i = 1; i < PARTS; ++i) {
    double cycles = f->part[i] / scale;

    if (i == PARTS - 1) {
      cycles += f->bus_correction / scale;
    }
    printf("  %-20s %8.0f cycles %6.2f ms\n", part_names[i], cycles, ms(cycles));
  }
  printf("  %-20s %8.0f cycles %6.2f ms\n", part_names[0], f->part[0] / scale,
         ms(f->part[0] / scale));
  printf("  bus at 400 kHz: %.0f bytes, %.0f STARTs, %.0f STOPs, %.2f ms\n", f->bytes / scale,
         f->starts / scale, f->stops / scale,
         ms((f->bytes * BYTE_CYCLES + (f->starts + f->stops) * CONDITION_CYCLES) / scale));
}

static int bits(unsigned char b) {
  int n = 0;

  for (; b != 0; b &= (unsigned char)(b - 1)) {
    ++n;
  }
  return n;
}

/* Frame n's figures into the slowest and the sum, with what it must send at
   least: the bytes that differ from frame n - 1, drawn natively. */
static void account(struct frame_time *f, struct frame_time *slowest, struct frame_time *sum,
                    unsigned int n) {
  static unsigned char before[PAGES_BYTES];
  static unsigned char after[PAGES_BYTES];
  int page;
  int i;

  memset(before, 0, sizeof before);
  memset(after, 0, sizeof after);
  pages_frame_draw(before, n - 1, native_vertex);
  pages_frame_draw(after, n, native_vertex);
  for (page = 0; page < PAGES_COUNT; ++page) {
    int column;
    int changed = 0;

    for (column = 0; column < PAGES_WIDTH; ++column) {
      int k = page * PAGES_WIDTH + column;

      changed += before[k] != after[k];
      f->pixels += (unsigned long)bits(after[k]);
    }
    f->changed_bytes += (unsigned long)changed;
    f->changed_pages += changed > 0;
  }
  if (total(f) > total(slowest)) {
    *slowest = *f;
  }
  for (i = 0; i < PARTS; ++i) {
    sum->part[i] += f->part[i];
  }
  sum->bus_correction += f->bus_correction;
  sum->bytes += f->bytes;
  sum->starts += f->starts;
  sum->stops += f->stops;
  sum->changed_bytes += f->changed_bytes;
  sum->changed_pages += f->changed_pages;
  sum->pixels += f->pixels;
}

/* The least that frame f could take, from the bus and the instructions:
   its bytes that changed, each page with any in a window's command
   transaction and a data transaction (10 bytes, 2 STARTs and 2 STOPs);
   27 cycles a coordinate for the blend; for the turn and projection, 8
   products of 16 bits by 3 muls and 2 of 16 by 16 into 32 bits by 4, 2
   cycles a mul; and for the lines a load, an OR and a store, 5 cycles, for
   each pixel set. */
static void print_floor(const struct frame_time *f) {
  double bus = (double)(f->changed_bytes + 10 * f->changed_pages) * BYTE_CYCLES +
               4.0 * f->changed_pages * CONDITION_CYCLES;
  double blend = 357.0 * 3 * 27;
  double turn = 357.0 * (8 * 3 + 2 * 4) * 2;
  double lines = 5.0 * f->pixels;
  double all = bus + blend + turn + lines;

  printf("floor of the slowest frame: %.0f cycles, %.2f ms, %.1f frames a second\n", all, ms(all),
         CLOCK / all);
  printf("  %-20s %8.0f cycles %6.2f ms\n", "blend", blend, ms(blend));
  printf("  %-20s %8.0f cycles %6.2f ms\n", "turn and projection", turn, ms(turn));
  printf("  %-20s %8.0f cycles %6.2f ms (%lu pixels)\n", "lines", lines, ms(lines), f->pixels);
  printf("  %-20s %8.0f cycles %6.2f ms (%lu bytes changed in %lu pages)\n", "sending", bus,
         ms(bus), f->changed_bytes, f->changed_pages);
}

/* What simavr's reader of the program allocated, for a leak checker. */
static void free_firmware(elf_firmware_t *f) {
  uint32_t i;

  for (i = 0; i < f->symbolcount; ++i) {
    free(f->symbol[i]);
  }
  free(f->symbol);
  free(f->flash);
  free(f->eeprom);
  free(f->fuse);
  free(f->lockbits);
}

static void write_pgm(const char *folder, unsigned int n, const ssd1306_t *display) {
  char name[4096];
  FILE *out;
  int y;
  int x;

  snprintf(name, sizeof name, "%s/frame%05u.pgm", folder, n);
  out = fopen(name, "wb");
  if (out == NULL) {
    perror(name);
    exit(1);
  }
  fprintf(out, "P5 %d %d 255\n", PAGES_WIDTH, PAGES_COUNT * 8);
  for (y = 0; y < PAGES_COUNT * 8; ++y) {
    for (x = 0; x < PAGES_WIDTH; ++x) {
      fputc(display->vram[y / 8][x] >> (y % 8) & 1 ? 255 : 0, out);
    }
  }
  if (fclose(out) != 0) {
    perror(name);
    exit(1);
  }
}

int main(int argc, char **argv) {
  static unsigned char expected[PAGES_BYTES];
  static struct model_frames held;
  static ssd1306_t display;
  static ssd1306_wiring_t wiring = {{'B', 1}, {'B', 2}, {'B', 0}};
  elf_firmware_t firmware;
  avr_t *avr;
  unsigned int frames;
  unsigned int shown = 0;
  int parts = 0;
  const char *pgm_folder = NULL;
  unsigned int pgm_every = 1;
  struct frame_time now;
  struct frame_time slowest;
  struct frame_time sum;
  unsigned long last_cycle;
  unsigned int timed = 0;
  int part;
  int last_part = 0;
  unsigned long shown_at;
  struct bus bus;
  int real = 0;
  static struct real_bus real_bus;
  static struct ssd1306_model model;
  const unsigned char *shown_memory = &display.vram[0][0];
  /* Whether simavr's display has shown the frame that the model has not. */
  int simavr_showed = 0;
  int i;

  if (argc < 3) {
    fputs("usage: display_harness <sketch.elf> <frames | loop> [bus] [parts] [pgm <folder> "
          "<every>]\n",
          stderr);
    return 2;
  }
  frames =
      strcmp(argv[2], "loop") == 0 ? LOOP_FRAMES + 1 : (unsigned int)strtoul(argv[2], NULL, 10);
  for (i = 3; i < argc; ++i) {
    if (strcmp(argv[i], "parts") == 0) {
      parts = 1;
    } else if (strcmp(argv[i], "bus") == 0) {
      real = 1;
    } else if (strcmp(argv[i], "pgm") == 0 && i + 2 < argc) {
      pgm_folder = argv[i + 1];
      pgm_every = (unsigned int)strtoul(argv[i + 2], NULL, 10);
      i += 2;
    }
  }
  memset(&firmware, 0, sizeof firmware);
  if (elf_read_firmware(argv[1], &firmware) != 0) {
    fprintf(stderr, "display_harness: %s: not an AVR program\n", argv[1]);
    return 1;
  }
  avr = avr_make_mcu_by_name("atmega328p");
  avr_init(avr);
  avr->frequency = CLOCK;
  avr->log = 0;
  avr_load_firmware(avr, &firmware);
  ssd1306_init(avr, &display, PAGES_WIDTH, PAGES_COUNT * 8);
  /* The module's reset pin, which the sketch leaves alone, on PB0. */
  ssd1306_connect_twi(&display, &wiring);

  memset(&held, 0, sizeof held);
  memset(expected, 0, sizeof expected);
  pages_frame_draw(expected, 0, native_vertex);
  memset(&now, 0, sizeof now);
  bus.now = &now;
  bus.stopped = 0;
  memset(&slowest, 0, sizeof slowest);
  memset(&sum, 0, sizeof sum);
  last_cycle = avr->cycle;
  shown_at = avr->cycle;
  avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_OUTPUT), on_bus,
                          &bus);
  if (real) {
    ssd1306_model_reset(&model);
    real_bus_connect(&real_bus, avr, &model);
    shown_memory = &model.ram[0][0];
  }
  while (shown < frames) {
    int state = avr_run(avr);
    int stopped = bus.stopped;

    bus.stopped = 0;

    if (state == cpu_Done || state == cpu_Crashed) {
      fprintf(stderr, "display_harness: the sketch stopped before frame %u\n", shown);
      return 1;
    }
    if (real) {
      real_bus_step(&real_bus);
      if (real_bus.fault[0] != '\0') {
        fprintf(stderr, "display_harness: frame %u, %s\n", shown, real_bus.fault);
        return 1;
      }
    }
    now.part[last_part] += avr->cycle - last_cycle;
    last_cycle = avr->cycle;
    /* In the marked build a frame ends where its sending does. */
    part = avr->data[GPIOR0_ADDRESS] % PARTS;
    if (parts && last_part == PARTS - 1 && part == 0) {
      if (timed > 0) {
        account(&now, &slowest, &sum, timed);
      }
      memset(&now, 0, sizeof now);
      ++timed;
    }
    last_part = part;
    /* Frames alike in every pixel are each shown at once. */
    if (stopped && memcmp(display.vram, expected, PAGES_BYTES) == 0) {
      simavr_showed = 1;
    }
    if (stopped && memcmp(display.vram, expected, PAGES_BYTES) == 0 &&
        memcmp(shown_memory, expected, PAGES_BYTES) == 0) {
      simavr_showed = 0;
      if (pgm_folder != NULL && shown % pgm_every == 0) {
        write_pgm(pgm_folder, shown, &display);
      }
      model_frames_hold(&held, &display.vram[0][0], shown, tables);
      shown_at = avr->cycle;
      ++shown;
      memset(expected, 0, sizeof expected);
      pages_frame_draw(expected, shown, native_vertex);
    }
    if (avr->cycle - shown_at > FRAME_LIMIT_CYCLES) {
      const unsigned char *memory = simavr_showed ? shown_memory : &display.vram[0][0];
      int k;

      for (k = 0; k < PAGES_BYTES && memory[k] == expected[k]; ++k) {
      }
      fprintf(stderr,
              "display_harness: frame %u never shown%s: page %d, column %d holds 0x%02X, not "
              "0x%02X\n",
              shown, simavr_showed ? " on the modelled SSD1306" : "", k / PAGES_WIDTH,
              k % PAGES_WIDTH, memory[k], expected[k]);
      return 1;
    }
  }
  free_firmware(&firmware);
  printf("%u frames shown, each as drawn natively%s\n", shown,
         real ? ", on simavr's SSD1306 and the modelled one, over a bus kept to its rules" : "");
  printf("camera in double: a lit pixel %.2f and an edge %.2f pixels off at worst, fit %.0f "
         "before, %.0f at, %.0f after\n",
         held.worst_pixel, held.worst_edge, held.fit[0], held.fit[1], held.fit[2]);
  if (!model_frames_pass(&held)) {
    return 1;
  }
  if (parts && timed > 1) {
    print_frame("slowest", &slowest, 1.0);
    print_frame("mean", &sum, (double)(timed - 1));
    print_floor(&slowest);
  }
  return 0;
}

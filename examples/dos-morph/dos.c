/* MORPH.COM: the morph on a 16-bit PC in VGA's 320 x 200 mode with 256
   colours, for bcc -Md -ansi. Everything DOS is here: the mode, the palette,
   the vertical retrace and the keyboard, the clock and video memory through
   pc.h; the frames themselves are made by the portable files.

     MORPH      the loop, one frame a retrace, until a key is pressed
     MORPH n    frame n alone, saved as FRAME.PCX
     MORPH n k  k frames of the loop from frame n, drawn and erased as on
                screen, a frame a retrace; the last saved as FRAME.PCX
     MORPH T    the loop's speed: one loop drawn as fast as it can be, one
                drawn a frame a retrace, each timed by the BIOS clock

   Memory: a .COM holds code, data and stack in one segment of 64 KiB, the
   four tables 8.5 KiB of it, so no 64,000-byte picture fits beside them.
   Each frame is drawn straight into video memory from a list of its pixels'
   offsets, and the last frame's list erases it. The two lists, 16.5 KiB each,
   take less than a picture and cost nothing to clear; a picture in a
   segment of its own would have had all 64,000 pixels copied and cleared
   each frame. The frame's blend and screen points take 3578 bytes, the
   camera's tables 2962, the PCX file's row and palette 1088, and the stack
   what is left. */
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "pc.h"
#include "pcx.h"
#include "schedule.h"
#include "sine.h"

#define DAC_READ_INDEX 0x3C7
#define DAC_DATA 0x3C9
#define SCREEN_FILE "FRAME.PCX"

/* bcc's C library has unlink but declares it nowhere; its remove needs a
   rmdir that it lacks. */
int unlink(const char *path);

/* The last frame's pixels and the next one's, each list in turn. */
struct pixel_lists {
  unsigned int list[2][LINES_MOST_PIXELS];
};

static void set_mode(int mode) {
  union REGS r;

  r.x.ax = (unsigned int)mode;
  int86(0x10, &r, &r);
}

/* Every entry black, so nothing but the wireframe ever shows. */
static void clear_palette(void) {
  int i;

  port_out(DAC_WRITE_INDEX, 0);
  for (i = 0; i < 3 * 256; ++i) {
    port_out(DAC_DATA, 0);
  }
}

/* Palette entries WIRE_FIRST to WIRE_BOTH, 3 bytes each: the two wire
   entries, then the one of pixels in both frames. */
static void wire_colours(unsigned char *colours, const unsigned char *first,
                         const unsigned char *second, const unsigned char *both) {
  int channel;

  for (channel = 0; channel < 3; ++channel) {
    colours[channel] = first[channel];
    colours[3 + channel] = second[channel];
    colours[6 + channel] = both[channel];
  }
}

static const unsigned char black[3] = {0, 0, 0};

/* A frame drawn alone: both wire entries in its colour. */
static void set_wire_colour(const struct frame *f) {
  unsigned char colours[9];

  wire_colours(colours, f->colour, f->colour, black);
  dac_write(WIRE_FIRST, colours, 9);
}

/* The loop's frame f shown at once, at the next retrace unless
   free-running: its entry and WIRE_BOTH take its colour, and the other
   entry, which the last frame alone holds and the next is drawn in, goes
   black. Drawn while black, a frame never shows half drawn, and the last
   one's pixels, erased after, go from black to black or from WIRE_BOTH to
   f's entry, both in f's colour. Gives 0 if the retrace had ended before
   the palette was written. */
static int show_frame(const struct frame *f, int free_running) {
  int own_first = f->wire == WIRE_FIRST;
  unsigned char colours[9];

  wire_colours(colours, own_first ? f->colour : black, own_first ? black : f->colour, f->colour);
  if (free_running) {
    dac_write(WIRE_FIRST, colours, 9);
    return 1;
  }
  return retrace_write(WIRE_FIRST, colours, 9);
}

/* The loop, frame after frame from frame start (below FRAME_PERIOD): until
   a key is pressed (frames 0), else for that many frames; free-running
   draws each as soon as it is made, not at a retrace. Gives how many frames,
   shown at a retrace, had their palette change end after it: none may, for
   none to tear. */
static unsigned int run_loop(struct pixel_lists *pixels, struct frame *current,
                             const short *const *tables, unsigned int start, unsigned int frames,
                             int free_running) {
  int last_count = 0;
  int last_wire = WIRE_FIRST;
  unsigned int n = start;
  unsigned int drawn = 0;
  unsigned int late = 0;

  for (;;) {
    unsigned int *list = pixels->list[n % 2];

    frame_make(current, list, n, tables);
    video_draw(list, current->pixel_count, current->wire);
    if (!show_frame(current, free_running)) {
      ++late;
    }
    video_erase(pixels->list[(n + 1) % 2], last_count, last_wire);
    last_count = current->pixel_count;
    last_wire = current->wire;
    ++drawn;
    if (frames == 0 ? kbhit() : drawn == frames) {
      break;
    }
    n = (n + 1) % FRAME_PERIOD;
  }
  if (frames == 0) {
    getch();
  }
  /* The last frame alone on the screen, as MORPH n draws it. */
  set_wire_colour(current);
  return late;
}

/* Why FRAME.PCX could not be saved, or NULL where it was. */
static const char *save_screen(void) {
  static unsigned char row[CAMERA_SCREEN_WIDTH];
  static unsigned char palette[3 * 256];
  FILE *out;
  int y;
  int x;
  int i;
  int written;

  port_out(DAC_READ_INDEX, 0);
  for (i = 0; i < 3 * 256; ++i) {
    palette[i] = (unsigned char)port_in(DAC_DATA);
  }
  out = fopen(SCREEN_FILE, "wb");
  if (out == NULL) {
    return "cannot be created";
  }
  pcx_write_header(out);
  for (y = 0; y < CAMERA_SCREEN_HEIGHT; ++y) {
    __set_es(VIDEO_SEGMENT);
    for (x = 0; x < CAMERA_SCREEN_WIDTH; ++x) {
      row[x] = (unsigned char)__peek_es((unsigned int)(y * CAMERA_SCREEN_WIDTH + x));
    }
    __set_es(__get_ds());
    pcx_write_row(out, row);
  }
  pcx_write_palette(out, palette);
  written = !ferror(out);
  if (fclose(out) != 0 || !written) {
    /* DOS writes less than asked, with no error, to a full disk. */
    unlink(SCREEN_FILE);
    return "cannot be written in full: the disk is full or failing";
  }
  return NULL;
}

/* Frames a second, in tenths, of frames drawn in ticks of the BIOS clock. */
static long tenths_a_second(unsigned int frames, unsigned int ticks) {
  return ((long)frames * 182065L / 1000 + ticks / 2) / (ticks > 0 ? ticks : 1);
}

/* The loop timed by the BIOS clock, free-running and then a frame a
   retrace, printed once the text mode is back. */
static void time_loop(struct pixel_lists *pixels, struct frame *current,
                      const short *const *tables) {
  unsigned int late;
  unsigned int start;
  unsigned int free_ticks;
  unsigned int retrace_ticks;
  long rate;

  set_mode(0x13);
  clear_palette();
  start = bios_ticks();
  run_loop(pixels, current, tables, 0, LOOP_FRAMES, 1);
  free_ticks = bios_ticks() - start;
  /* A clear screen, as the loop expects at its start. */
  set_mode(0x13);
  clear_palette();
  start = bios_ticks();
  late = run_loop(pixels, current, tables, 0, LOOP_FRAMES, 0);
  retrace_ticks = bios_ticks() - start;
  set_mode(0x03);
  rate = tenths_a_second(LOOP_FRAMES, free_ticks);
  printf("free-running: %u frames in %u ticks, %ld.%ld frames a second\n", LOOP_FRAMES, free_ticks,
         rate / 10, rate % 10);
  rate = tenths_a_second(LOOP_FRAMES, retrace_ticks);
  printf("at each retrace: %u frames in %u ticks, %ld.%ld frames a second\n", LOOP_FRAMES,
         retrace_ticks, rate / 10, rate % 10);
  printf("palette changed after its retrace: %u of %u frames\n", late, LOOP_FRAMES);
}

/* A number from 0 to 65535, written in decimal digits alone: 1 and its
   value, else 0. */
static int number(const char *text, unsigned int *n) {
  unsigned long value = 0;
  int digits = 0;

  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9' || ++digits > 5) {
      return 0;
    }
    value = value * 10 + (unsigned long)(*text - '0');
  }
  if (digits == 0 || value > 65535UL) {
    return 0;
  }
  *n = (unsigned int)value;
  return 1;
}

int main(int argc, char **argv) {
  /* The two pixel lists hold the last frame and the next. */
  static struct pixel_lists pixels;
  static struct frame current;
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  unsigned int n;
  unsigned int frames = 1;
  const char *failure;

  if (argc == 1) {
    set_mode(0x13);
    clear_palette();
    run_loop(&pixels, &current, tables, 0, 0, 0);
    set_mode(0x03);
    return 0;
  }
  if (argc == 2 && (argv[1][0] == 'T' || argv[1][0] == 't') && argv[1][1] == '\0') {
    time_loop(&pixels, &current, tables);
    return 0;
  }
  if (argc > 3 || !number(argv[1], &n) ||
      (argc == 3 && (!number(argv[2], &frames) || frames == 0))) {
    fputs("usage: MORPH [frame number, 0 to 65535 [frames, 1 to 65535] | T]\n", stderr);
    return 1;
  }
  /* Frame n from FRAME_PERIOD on is frame n - FRAME_PERIOD: the loop's counter
     wraps there. */
  set_mode(0x13);
  clear_palette();
  run_loop(&pixels, &current, tables, n % FRAME_PERIOD, frames, 0);
  failure = save_screen();
  set_mode(0x03);
  if (failure != NULL) {
    fprintf(stderr, "MORPH: %s: %s\n", SCREEN_FILE, failure);
    return 1;
  }
  return 0;
}

/* The line rule of every screen, for one that plots its own pixels: from
   (x0, y0) to (x1, y1), both ends included, one pixel for each step along
   the longer axis, each the pixel nearest the true line across it; where
   the line passes halfway between two, the one nearer (x0, y0). Bresenham's
   steps: additions and comparisons only. MORPH.COM's lines (its pixel
   offsets) follow it; a screen's own fast lines are held to it by its
   tests. C89. */
#ifndef LINE_H
#define LINE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Sets the pixel (x, y) of screen, the caller's. */
typedef void (*line_plot)(void *screen, int x, int y);

/* Each pixel of the line, in order from (x0, y0): coordinates within 16,383
   of each other. */
void line_draw(void *screen, int x0, int y0, int x1, int y1, line_plot plot);

#ifdef __cplusplus
}
#endif

#endif

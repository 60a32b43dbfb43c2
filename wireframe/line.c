#include "line.h"

void line_draw(void *screen, int x0, int y0, int x1, int y1, line_plot plot) {
  int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  int step_x = x1 > x0 ? 1 : -1;
  int step_y = y1 > y0 ? 1 : -1;
  int along = dx >= dy ? dx : dy;
  int across = dx >= dy ? dy : dx;
  /* Half a step along, so that the first step across comes where the line
     has passed halfway to the next row or column. */
  int error = along / 2;
  int x = x0;
  int y = y0;
  int i;

  plot(screen, x, y);
  for (i = along; i > 0; --i) {
    int sideways;

    error -= across;
    sideways = error < 0;
    if (sideways) {
      error += along;
    }
    if (dx >= dy) {
      x += step_x;
      y += sideways ? step_y : 0;
    } else {
      y += step_y;
      x += sideways ? step_x : 0;
    }
    plot(screen, x, y);
  }
}

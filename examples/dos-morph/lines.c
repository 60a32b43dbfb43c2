#include "lines.h"

/* The pixels from a to b, both ends included, by Bresenham's steps: integer
   additions and comparisons only, one pixel for each step along the longer
   axis. Gives the new count. */
static int draw_line(unsigned int *pixels, int count, const struct screen_point *a,
                     const struct screen_point *b) {
  int dx = b->x > a->x ? b->x - a->x : a->x - b->x;
  int dy = b->y > a->y ? b->y - a->y : a->y - b->y;
  int step_x = b->x > a->x ? 1 : -1;
  int step_y = b->y > a->y ? SCREEN_WIDTH : -SCREEN_WIDTH;
  unsigned int offset = (unsigned int)a->y * SCREEN_WIDTH + (unsigned int)a->x;
  int along;
  int across;
  int major_step;
  int minor_step;
  int error;
  int i;

  if (dx >= dy) {
    along = dx;
    across = dy;
    major_step = step_x;
    minor_step = step_y;
  } else {
    along = dy;
    across = dx;
    major_step = step_y;
    minor_step = step_x;
  }
  if (count + along + 1 > LINES_MOST_PIXELS) {
    return count;
  }
  error = along / 2;
  for (i = 0; i <= along; ++i) {
    pixels[count++] = offset;
    offset += major_step;
    error -= across;
    if (error < 0) {
      error += along;
      offset += minor_step;
    }
  }
  return count;
}

int lines_draw(unsigned int *pixels, const struct screen_point *grid) {
  int count = 0;
  int row;
  int column;

  for (row = 0; row < GRID_ROWS; ++row) {
    for (column = 0; column + 1 < GRID_COLUMNS; ++column) {
      int n = row * GRID_COLUMNS + column;

      count = draw_line(pixels, count, &grid[n], &grid[n + 1]);
    }
  }
  for (column = 0; column < GRID_COLUMNS; ++column) {
    for (row = 0; row + 1 < GRID_ROWS; ++row) {
      int n = row * GRID_COLUMNS + column;

      count = draw_line(pixels, count, &grid[n], &grid[n + GRID_COLUMNS]);
    }
  }
  return count;
}

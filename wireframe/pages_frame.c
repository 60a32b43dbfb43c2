#include "pages_frame.h"

#include "camera.h"
#include "edges.h"
#include "pages.h"
#include "schedule.h"

/* The speed target's build marks each part of the frame in GPIOR0 of an
   AVR, for its simulator to time: 1 the blend, 2 the turn and projection,
   3 the lines. */
#ifdef PAGES_FRAME_MARK_PARTS
#include <avr/io.h>
#define PART(part) (GPIOR0 = (part))
#else
#define PART(part)
#endif

/* The camera's places are the pages' bytes. */
typedef char pages_fit_camera
    [CAMERA_SCREEN_WIDTH == PAGES_WIDTH && CAMERA_SCREEN_HEIGHT == PAGES_COUNT * 8 ? 1 : -1];

void pages_frame_draw(unsigned char *pages, unsigned int n, pages_frame_vertex vertex) {
  struct camera_point rows[2][WIREFRAME_COLUMNS];
  struct camera_yaw turn;
  struct moment m;
  int row;
  int column;

  schedule_moment(&m, n);
  camera_turn(&turn, (unsigned int)m.yaw);
  for (row = 0; row < WIREFRAME_ROWS; ++row) {
    struct camera_point *here = rows[row % 2];
    const struct camera_point *above = rows[(row + 1) % 2];

    for (column = 0; column < WIREFRAME_COLUMNS; ++column) {
      short xyz[3];

      PART(1);
      vertex(m.from, m.to, row * WIREFRAME_COLUMNS + column, m.t, xyz);
      PART(2);
      camera_vertex(&here[column], xyz[0], xyz[1], xyz[2], &turn);
      PART(3);
      /* The edges to the left neighbour and the upper one. */
      if (column > 0) {
        pages_line(pages, here[column - 1].x, here[column - 1].y, here[column].x, here[column].y);
      }
      if (row > 0) {
        pages_line(pages, above[column].x, above[column].y, here[column].x, here[column].y);
      }
    }
  }
  PART(0);
}

/* wireframe.h's usage on every machine: frame 300 of the loop, and the
   grid's lines walked as the header says. No table, so that it fits each
   small machine's memory. Exits 0 where frame 300 is the blend from the
   cylinder (1) towards the sphere (2) at step 2 (300 - 198 - 70) = 64,
   turned 300 steps, and the chains hold 676 lines, each from a vertex to its
   right or its lower neighbour; and where the camera, built with the tables
   of a screen centred on (80, 56) at focal lengths 100, sees the centre and
   the points 400 units either side of it on the x axis, unturned and turned
   a whole turn of 512 steps: at the centre, and 100 * 400 / 1600 = 25
   pixels either side of it, on its row. */
#include "camera.h"
#include "wireframe.h"

static const short axis[9] = {0, 0, 0, 400, 0, 0, -400, 0, 0};
static const int seen_x[3] = {80, 105, 55};

static int camera_strays(unsigned int yaw) {
  struct camera_point points[3];
  int n, strays = 0;

  camera_project(points, axis, 3, yaw);
  for (n = 0; n < 3; ++n) {
    if (points[n].x != seen_x[n] || points[n].y != 56) {
      ++strays;
    }
  }
  return strays;
}

int main(void) {
  struct moment m;
  int k, c, i, v, lines = 0, strays = 0;

  strays += camera_strays(0) + camera_strays(512);
  schedule_moment(&m, 300);
  for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k) {
    for (c = 0; c < wireframe_chains[k].chains; ++c) {
      for (i = 0; i < wireframe_chains[k].links; ++i) {
        v = c * wireframe_chains[k].chain_step + i * wireframe_chains[k].link_step;
        if (wireframe_chains[k].link_step == 1 ? v % 21 == 20
                                               : wireframe_chains[k].link_step != 21 || v > 335) {
          ++strays;
        }
        ++lines;
      }
    }
  }
  return m.from == 1 && m.to == 2 && m.t == 64 && m.yaw == 300 && lines == 676 && strays == 0 ? 0
                                                                                              : 1;
}

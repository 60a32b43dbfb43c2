/* The 6502 benchmark's program for the camera: camera_project over the 357
   vertices of each of the four tables at every YAW_STEP-th turn of the 512.
   Built with EMPTY it does all but the calls: the cycles it takes are the
   ones to take away; with TURNS_ONLY each call places no vertex, for the
   cycles of the turn's tables alone. C89. */
#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "camera.h"

#define TABLES (sizeof tables / sizeof tables[0])

#ifdef TURNS_ONLY
#define PLACED 0
#else
#define PLACED VERTEX_TABLES_VERTICES
#endif

static struct camera_point points[VERTEX_TABLES_VERTICES];
static short *const tables[] = {flat, cylinder, sphere, torus};

int main(void) {
  unsigned int shape;
  unsigned int yaw;

  for (shape = 0; shape < TABLES; ++shape) {
    for (yaw = 0; yaw < CAMERA_STEPS; yaw += YAW_STEP) {
#ifdef EMPTY
      (void)points;
#else
      camera_project(points, tables[shape], PLACED, yaw);
#endif
    }
  }
  return 0;
}

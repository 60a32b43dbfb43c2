// The cylinder, sphere and torus: surfaces of revolution about the y axis.
//
// The column gives the angle theta about the y axis; the row gives a ring of
// height y and radius r; the vertex is the ring's point x = -r sin theta,
// z = r cos theta. Column 0 lies on +z, 5 on -x, 10 on -z, 15 on +x, and 20
// closes the ring on +z again.
//
//   shape     ring height y        ring radius r
//   cylinder  32 * row - 256       360
//   sphere    -360 cos phi         360 sin phi + 16    (phi = row * row_step / 2)
//   torus     -120 sin alpha       360 - 120 cos alpha (alpha = row * row_step)
//
// Every coordinate is computed in double, in the order written in
// revolved.cpp, and truncated toward zero. The bytes do not hang on each
// operation rounding once: the x87 and the 68881 keep 64-bit significands
// between operations and give the same tables, as every value but the whole
// ones lies far from an integer. They hang on sin and cos giving exactly +-1
// at the angles just past pi/2, pi, 3pi/2 and 2pi (docs/platforms.md). The
// sines and cosines of theta, phi and alpha come from angles.h, taken once per
// angle; row_step and column_step are those of angle_steps.h.
#pragma once

#include <cstdint>

#include "vertex.h"

vertex cylinder_vertex(std::int16_t row, std::int16_t column);
vertex sphere_vertex(std::int16_t row, std::int16_t column);
vertex torus_vertex(std::int16_t row, std::int16_t column);

// The four shapes and the fixed sequence of their tables: the flat grid here,
// a 640 x 512 rectangle in the plane z = 0 centred on the origin, in exact
// integers; the cylinder, sphere and torus in revolved.h.
#pragma once

#include <cstdint>

#include "revolved.h"
#include "vertex.h"

constexpr vertex flat_vertex(std::int16_t row, std::int16_t column) {
  return {grid_x(column), grid_y(row), 0};
}

struct vertex_table {
  const char *file_name;
  const char *array_name;
  shape vertex_at;
};

// Written in this order, one file open at a time.
constexpr vertex_table vertex_tables[] = {
    {"flat.h", "flat", flat_vertex},
    {"cylinder.h", "cylinder", cylinder_vertex},
    {"sphere.h", "sphere", sphere_vertex},
    {"torus.h", "torus", torus_vertex},
};

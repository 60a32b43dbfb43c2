// Writing one table file, and the fixed sequence of the four tables.
#pragma once

#include "grid.h"
#include "revolved.h"
#include "vertex.h"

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

// Creates (or empties) file_name, writes the whole table of the shape under
// array_name and closes it. Returns 0 when the file is complete, else the
// error number of the first failure. A file that could not be completed is
// removed, so no truncated table is left behind: where file_name is a symbolic
// link, the file it leads to is removed and the link is kept.
int write_vertex_table(const char *file_name, const char *array_name, shape vertex_at);

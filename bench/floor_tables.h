// The four table files' bytes, built into the floor program from a build's
// generated tables, each line end as the '\n' a text stream writes.
#pragma once

#include <cstddef>

struct floor_table {
  const char *file_name;
  const unsigned char *bytes;
  std::size_t size;
};

extern const floor_table floor_tables[4];

// The benchmark's floor: writes flat.h, cylinder.h, sphere.h and torus.h into
// the current directory from bytes built in, each as a text stream opened with
// "w", one write and a close. No program can write these files in less, so
// its time is what the generator's is measured against.
#include <cstdio>
#include <cstring>

#include "floor_tables.h"
#include "output_file.h"

int main() {
  int status = 0;
  for (const floor_table &table : floor_tables) {
    output_file file = open_output(table.file_name);
    write_bytes(file, table.bytes, table.size);
    const int error = close_output(file);
    if (error != 0) {
      std::fprintf(stderr, "floor: %s: %s\n", table.file_name, std::strerror(error));
      status = 255;
    }
  }
  return status;
}

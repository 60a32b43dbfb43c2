// The benchmark's floor: writes flat.h, cylinder.h, sphere.h and torus.h into
// the current directory from bytes built in, each as a text stream opened with
// "w", one write and a close. No program can write these files in less, so
// its time is what the generator's is measured against.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "floor_tables.h"

int main() {
  int status = 0;
  for (const floor_table &table : floor_tables) {
    errno = 0;
    std::FILE *file = std::fopen(table.file_name, "w");
    bool written = file != nullptr && std::fwrite(table.bytes, 1, table.size, file) == table.size;
    if (file != nullptr && std::fclose(file) != 0) {
      written = false;
    }
    if (!written) {
      std::fprintf(stderr, "floor: %s: %s\n", table.file_name, std::strerror(errno));
      status = 255;
    }
  }
  return status;
}

#include "vertex_table.h"

#include <cerrno>
#include <cstdio>

#include "table_text.h"

namespace {

// Keeps the first failure: later writes to a failed stream only repeat it.
// errno is not required of every C library here, so EIO stands in for none.
void note_failure(int &error) {
  if (error == 0) {
    error = errno != 0 ? errno : EIO;
  }
}

} // namespace

int write_vertex_table(const char *file_name, const char *array_name, shape vertex_at) {
  errno = 0;
  std::FILE *file = std::fopen(file_name, "w");
  if (file == nullptr) {
    return errno != 0 ? errno : EIO;
  }
  int error = 0;
  if (!write_header_line(file, array_name)) {
    note_failure(error);
  }
  std::int16_t vertex_count = 0;
  for (std::int16_t row = 0; row < grid_rows; ++row) {
    for (std::int16_t column = 0; column < grid_columns; ++column) {
      if (!write_vertex_group(file, vertex_at(row, column))) {
        note_failure(error);
      }
      ++vertex_count;
      // Breaks follow the count, not the rows: a row of 21 runs across lines.
      if (vertex_count % vertices_per_line == 0 && !write_line_break(file)) {
        note_failure(error);
      }
    }
  }
  if (!write_closing_text(file)) {
    note_failure(error);
  }
  errno = 0;
  if (std::fclose(file) != 0) {
    note_failure(error);
  }
  if (error != 0) {
    std::remove(file_name);
  }
  return error;
}

#include "vertex_table.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "table_text.h"

namespace {

// Makes one write and keeps the first failure; later writes to a failed stream
// only repeat it. errno is cleared first, so a failure reports its own reason
// and never one that an earlier call left there; EIO stands in where the C
// library sets none.
template <typename Write> void write_checked(int &error, Write write) {
  errno = 0;
  if (!write() && error == 0) {
    error = errno != 0 ? errno : EIO;
  }
}

// Removes the file that was written under file_name: where the name is a
// symbolic link, the file it leads to, so that no truncated table is left
// anywhere and the link, kept, is written through again on the next run. What
// is not a regular file (a device) was not made by the write and is left.
void remove_written(const char *file_name) {
  std::error_code error;
  const std::filesystem::path written = std::filesystem::canonical(file_name, error);
  if (!error && std::filesystem::is_regular_file(written, error)) {
    std::filesystem::remove(written, error);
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
  write_checked(error, [&] { return write_header_line(file, array_name); });
  // Lines follow the count, not the rows: a row of 21 runs across lines.
  vertex line[vertices_per_line];
  std::size_t in_line = 0;
  for (std::int16_t row = 0; row < grid_rows; ++row) {
    for (std::int16_t column = 0; column < grid_columns; ++column) {
      line[in_line++] = vertex_at(row, column);
      if (in_line == vertices_per_line) {
        write_checked(error, [&] { return write_vertex_line(file, line); });
        in_line = 0;
      }
    }
  }
  // What is left is a shorter last line, the 357th vertex alone: no line end
  // follows it, as the closing text begins with one.
  if (in_line > 0) {
    write_checked(error, [&] { return write_vertex_line(file, {line, in_line}); });
  }
  write_checked(error, [&] { return write_closing_text(file); });
  write_checked(error, [&] { return std::fclose(file) == 0; });
  if (error != 0) {
    remove_written(file_name);
  }
  return error;
}

#include "table_text.h"

#include <charconv>
#include <cstddef>
#include <cstring>

namespace {

// A coordinate is written as printf's "%4d" writes it: right-justified in four
// characters, the minus sign included, and a wider value whole.
constexpr std::ptrdiff_t coordinate_width = 4;

// The widest text of a coordinate with its separator, and of a vertex group.
constexpr std::size_t widest_coordinate = sizeof "-32768, " - 1;
constexpr std::size_t widest_group = 3 * widest_coordinate;

// The characters of value's text: its digits and a minus sign.
std::ptrdiff_t text_length(std::int16_t value) {
  const int magnitude = value < 0 ? -value : value;
  return std::ptrdiff_t{1} + (value < 0) + (magnitude >= 10) + (magnitude >= 100) +
         (magnitude >= 1000) + (magnitude >= 10000);
}

// Puts the coordinate and its ", " at out; returns the end of the text. Every
// byte written is part of the text, so out needs room for that alone. A
// coordinate of four characters or fewer, as every one of the tables is, is
// put together in a field of its own and copied in one piece of fixed size,
// not by a call for a few bytes.
char *put_coordinate(char *out, std::int16_t value) {
  const std::ptrdiff_t length = text_length(value);
  if (length <= coordinate_width) {
    char field[coordinate_width + 2] = {' ', ' ', ' ', ' ', ',', ' '};
    std::to_chars(field + coordinate_width - length, field + coordinate_width, value);
    std::memcpy(out, field, sizeof field);
    return out + sizeof field;
  }
  char *const end = std::to_chars(out, out + length, value).ptr;
  std::memcpy(end, ", ", 2);
  return end + 2;
}

} // namespace

void write_header_line(output_file &file, const char *array_name) {
  write_format(file, "short %s[%d] = {\n", array_name, table_length);
}

// A vertex group is "%4d, %4d, %4d, ": 18 characters, as every coordinate lies
// within +-480.
void write_vertex_line(output_file &file, std::span<const vertex> groups) {
  // Room for a line of the widest groups and its line end.
  char text[vertices_per_line * widest_group + 1];
  char *end = text;
  for (const vertex &v : groups) {
    end = put_coordinate(end, v.x);
    end = put_coordinate(end, v.y);
    end = put_coordinate(end, v.z);
  }
  if (groups.size() == vertices_per_line) {
    *end++ = '\n';
  }
  const auto length = static_cast<std::size_t>(end - text);
  write_bytes(file, text, length);
}

void write_closing_text(output_file &file) {
  write_text(file, "\n};");
}

#include "table_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace {

// A coordinate is written as printf's "%4d" writes it: right-justified in four
// characters, the minus sign included, and a wider value whole.
constexpr std::ptrdiff_t coordinate_width = 4;

// The text of an int16 coordinate, "-32768" at most, with room to spare.
constexpr std::size_t digits_size = 8;

// The widest text of a coordinate with its separator, and of a vertex group.
constexpr std::size_t widest_coordinate = sizeof "-32768, " - 1;
constexpr std::size_t widest_group = 3 * widest_coordinate;

// Puts the coordinate and its ", " at out; returns the end of the text.
//
// The copies are of fixed size, a machine word or less, not calls for a few
// bytes each. What they put past the text is overwritten by the text after it
// or left out of the write, but out needs digits_size bytes of room beyond it.
char *put_coordinate(char *out, std::int16_t value) {
  char digits[digits_size] = {};
  const std::ptrdiff_t length =
      std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits;
  const std::ptrdiff_t padding = std::max(coordinate_width - length, std::ptrdiff_t{0});
  std::memcpy(out, "    ", coordinate_width);
  std::memcpy(out + padding, digits, digits_size);
  std::memcpy(out + padding + length, ", ", 2);
  return out + padding + length + 2;
}

} // namespace

bool write_header_line(std::FILE *file, const char *array_name) {
  return std::fprintf(file, "short %s[%d] = {\n", array_name, table_length) >= 0;
}

// A vertex group is "%4d, %4d, %4d, ": 18 characters, as every coordinate lies
// within +-480.
bool write_vertex_line(std::FILE *file, std::span<const vertex> groups) {
  // Room for a line of the widest groups, its line end, and what
  // put_coordinate puts past the text.
  char text[vertices_per_line * widest_group + 1 + digits_size];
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
  return std::fwrite(text, 1, length, file) == length;
}

bool write_closing_text(std::FILE *file) {
  return std::fputs("\n};", file) >= 0;
}

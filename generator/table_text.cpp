#include "table_text.h"

bool write_header_line(std::FILE *file, const char *array_name) {
  return std::fprintf(file, "short %s[%d] = {\n", array_name, table_length) >= 0;
}

// "%4d" right-justifies in four characters, the minus sign included; every
// coordinate lies within +-480, so a group is always 18 characters.
bool write_vertex_group(std::FILE *file, vertex v) {
  return std::fprintf(file, "%4d, %4d, %4d, ", v.x, v.y, v.z) >= 0;
}

bool write_line_break(std::FILE *file) {
  return std::fputs("\n", file) >= 0;
}

bool write_closing_text(std::FILE *file) {
  return std::fputs("\n};", file) >= 0;
}

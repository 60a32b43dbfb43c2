// The text of a table file, piece by piece.
//
//   short sphere[1071] = {
//      0, -360,   16,  ... four vertex groups of 18 characters to a line ...
//   ... 88 more such lines ...
//      0,  360,   15,
//   };
//
// The last vertex, 356, stands alone on a shorter last line, keeps its trailing
// comma, and "};" ends the file with no line end after it. The stream is a
// text stream, so each '\n' reaches the disk as the platform's line end.
//
// Each function makes one write to the file, which keeps the first failure.
#pragma once

#include <span>

#include "output_file.h"
#include "vertex.h"

void write_header_line(output_file &file, const char *array_name);

// One line of vertex groups, vertices_per_line of them or fewer; a line end
// follows the groups when they fill the line.
void write_vertex_line(output_file &file, std::span<const vertex> groups);

void write_closing_text(output_file &file);

// The text of a table file, piece by piece.
//
//   short sphere[1071] = {
//      0, -360,   16,  ... four vertex groups of 18 characters to a line ...
//   ... 88 more such lines ...
//      0,  360,   15,
//   };
//
// The 357th vertex stands alone on a shorter last line, keeps its trailing
// comma, and "};" ends the file with no line end after it. The stream is a
// text stream, so each '\n' reaches the disk as the platform's line end.
//
// Each function makes one write and tells whether the stream took it.
#pragma once

#include <cstdio>
#include <span>

#include "vertex.h"

bool write_header_line(std::FILE *file, const char *array_name);

// One line of vertex groups, vertices_per_line of them or fewer; a line end
// follows the groups when they fill the line.
bool write_vertex_line(std::FILE *file, std::span<const vertex> groups);

bool write_closing_text(std::FILE *file);

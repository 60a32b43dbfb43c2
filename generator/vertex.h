// A vertex and the sampling grid every table walks.
//
// All four tables sample the same grid of 17 rows by 21 columns, row by row and
// columns inside rows, so vertex n of one table sits at the same grid position
// as vertex n of every other: (row, column) is vertex 21 * row + column, from 0.
#pragma once

#include <cstdint>

struct vertex {
  std::int16_t x;
  std::int16_t y;
  std::int16_t z;
};

constexpr std::int16_t grid_rows = 17;
constexpr std::int16_t grid_columns = 21;
constexpr int vertex_total = grid_rows * grid_columns; // 357
constexpr int table_length = vertex_total * 3;         // 1071 shorts per array
constexpr std::int16_t vertices_per_line = 4;

// 32 * column - 320: -320, -288, ..., 320 over the 21 columns.
constexpr std::int16_t grid_x(std::int16_t column) {
  return static_cast<std::int16_t>(column * 32 - 320);
}

// 32 * row - 256: -256, -224, ..., 256 over the 17 rows. Also the cylinder's y.
constexpr std::int16_t grid_y(std::int16_t row) {
  return static_cast<std::int16_t>(row * 32 - 256);
}

// A shape maps a grid position to its vertex and depends on nothing else.
using shape = vertex (*)(std::int16_t row, std::int16_t column);

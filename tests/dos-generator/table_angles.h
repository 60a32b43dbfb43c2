// The angles whose sine and cosine the tables take: each column's, each
// row's and half of each row's, 55 with their repeats.
#pragma once

#include <cstdint>
#include <vector>

#include "angle_steps.h"
#include "vertex.h"

inline std::vector<double> table_angles() {
  std::vector<double> angles;
  for (std::int16_t column = 0; column < grid_columns; ++column) {
    angles.push_back(column * column_step);
  }
  for (std::int16_t row = 0; row < grid_rows; ++row) {
    angles.push_back(row * row_step);
    angles.push_back((row * row_step) * 0.5);
  }
  return angles;
}

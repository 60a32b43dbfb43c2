#include "angles.h"

#include <cmath>

#include "angle_steps.h"
#include "vertex.h"

namespace {

struct angle_table {
  sine_cosine column[grid_columns];
  sine_cosine row[grid_rows];
  sine_cosine half_row[grid_rows];
};

sine_cosine take(double angle) {
  return {std::sin(angle), std::cos(angle)};
}

// The 55 angles are 41 distinct doubles, and the 14 met again are taken again:
// a search for them among those taken cost more than the calls it saved.
angle_table make_angle_table() {
  angle_table table;
  for (std::int16_t column = 0; column < grid_columns; ++column) {
    table.column[column] = take(column * column_step);
  }
  for (std::int16_t row = 0; row < grid_rows; ++row) {
    table.row[row] = take(row * row_step);
    table.half_row[row] = take((row * row_step) * 0.5);
  }
  return table;
}

// Built on first use and never changed after: the shapes read it as they
// would read constants, and stay pure functions of (row, column).
const angle_table &angles() {
  static const angle_table table = make_angle_table();
  return table;
}

} // namespace

sine_cosine column_angle(std::int16_t column) {
  return angles().column[column];
}

sine_cosine row_angle(std::int16_t row) {
  return angles().row[row];
}

sine_cosine half_row_angle(std::int16_t row) {
  return angles().half_row[row];
}

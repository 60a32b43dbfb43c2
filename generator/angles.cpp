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

constexpr int angle_total = grid_columns + 2 * grid_rows; // 55

struct taken_angle {
  double angle;
  sine_cosine value;
};

// The 55 angles are 41 distinct doubles: every second half-row angle is a row
// angle, and the steps make 0, pi/2, pi, 3pi/2 and 2pi both row and column
// angles. An angle met again reuses its values, so each is taken once.
sine_cosine take(double angle, taken_angle (&taken)[angle_total], int &count) {
  for (int n = 0; n < count; ++n) {
    if (taken[n].angle == angle) {
      return taken[n].value;
    }
  }
  taken[count] = {angle, {std::sin(angle), std::cos(angle)}};
  return taken[count++].value;
}

angle_table make_angle_table() {
  taken_angle taken[angle_total];
  int count = 0;
  angle_table table;
  for (std::int16_t column = 0; column < grid_columns; ++column) {
    table.column[column] = take(column * column_step, taken, count);
  }
  for (std::int16_t row = 0; row < grid_rows; ++row) {
    table.row[row] = take(row * row_step, taken, count);
    table.half_row[row] = take((row * row_step) * 0.5, taken, count);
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

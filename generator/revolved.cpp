#include "revolved.h"

#include "angles.h"

namespace {

// Drops the fraction: 15.99 gives 15, -0.5 gives 0. Never rounds to nearest.
std::int16_t truncate(double value) {
  return static_cast<std::int16_t>(value);
}

} // namespace

vertex cylinder_vertex(std::int16_t row, std::int16_t column) {
  const sine_cosine theta = column_angle(column);
  const std::int16_t x = truncate(theta.sine * -360.0);
  const std::int16_t y = grid_y(row);
  const std::int16_t z = truncate(theta.cosine * 360.0);
  return {x, y, z};
}

vertex sphere_vertex(std::int16_t row, std::int16_t column) {
  const sine_cosine theta = column_angle(column);
  const double s = theta.sine;
  const sine_cosine phi = half_row_angle(row);
  const double p = phi.sine;
  const std::int16_t x = truncate(((s * -360.0) * p) - (s * 16.0));
  const std::int16_t y = truncate(phi.cosine * -360.0);
  const double c = theta.cosine;
  const std::int16_t z = truncate(((c * 360.0) * p) + (c * 16.0));
  return {x, y, z};
}

vertex torus_vertex(std::int16_t row, std::int16_t column) {
  const sine_cosine alpha = row_angle(row);
  const double k = alpha.cosine * 120.0;
  const sine_cosine theta = column_angle(column);
  const double s = theta.sine;
  const std::int16_t x = truncate((k * s) + (s * -360.0));
  const std::int16_t y = truncate(alpha.sine * -120.0);
  const double c = theta.cosine;
  const std::int16_t z = truncate((c * 360.0) - (k * c));
  return {x, y, z};
}

// The steps between the grid's angles: row_step between rows (the torus's
// tube angle, and twice the sphere's polar angle), column_step between columns
// (the angle about the y axis).
#pragma once

#include <bit>
#include <cstdint>

// Not pi: 3.14159265359 exceeds pi by about 2.07e-13. The small excess is what
// puts the sphere's last ring at radius 15.99999999992... (so 15, not 16) and
// the torus's row 12 at 359.99999999996... (so 359, not 360).
constexpr double pi_approx = 3.14159265359;
constexpr double row_step = pi_approx / 8;
constexpr double column_step = pi_approx / 10;

static_assert(std::bit_cast<std::uint64_t>(pi_approx) == 0x400921FB54442EEA);
static_assert(std::bit_cast<std::uint64_t>(row_step) == 0x3FD921FB54442EEA);
static_assert(std::bit_cast<std::uint64_t>(column_step) == 0x3FD41B2F769CF255);

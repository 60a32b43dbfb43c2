// The DOS build's own sine and cosine against MPFR's, which are correctly
// rounded by construction: bit for bit at each angle the tables take, and
// over a sweep of arguments below 8, near the multiples of pi/2 among them.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "correctly_rounded.h"
#include "sine_cosine.h"
#include "table_angles.h"
#include <gtest/gtest.h>

namespace {

// The count of arguments whose sine or cosine differs from MPFR's; the first
// few are shown.
int differences(const std::vector<double> &arguments) {
  int count = 0;
  for (const double x : arguments) {
    const double sine = fixed_sine(x);
    const double cosine = fixed_cosine(x);
    const double expected_sine = correctly_rounded(x, false);
    const double expected_cosine = correctly_rounded(x, true);
    if (std::bit_cast<std::uint64_t>(sine) != std::bit_cast<std::uint64_t>(expected_sine) ||
        std::bit_cast<std::uint64_t>(cosine) != std::bit_cast<std::uint64_t>(expected_cosine)) {
      if (++count <= 5) {
        ADD_FAILURE() << std::hexfloat << "at " << x << ": sin " << sine << " where MPFR gives "
                      << expected_sine << ", cos " << cosine << " where MPFR gives "
                      << expected_cosine;
      }
    }
  }
  return count;
}

TEST(DosSineCosine, CorrectlyRoundedAtEveryAngleOfTheTables) {
  std::vector<double> angles = table_angles();
  ASSERT_EQ(angles.size(), 55u);
  // 21 columns' angles, 17 rows' and 17 halves: 0 is in all three, half of
  // an even row's angle is row 0 to 8's exactly, and columns 5, 10, 15 and
  // 20 are rows 4, 8, 12 and 16: 55 - 2 - 8 - 4 = 41 distinct.
  std::vector<double> distinct = angles;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), 41u);
  EXPECT_EQ(differences(angles), 0);
}

TEST(DosSineCosine, CorrectlyRoundedOverASweep) {
  std::vector<double> arguments;
  std::mt19937_64 random(32);
  std::uniform_real_distribution<double> below_eight(-8.0, 8.0);
  for (int i = 0; i < 60000; ++i) {
    arguments.push_back(below_eight(random));
  }
  // Small arguments, down to where sin x rounds to x and cos x to 1.
  for (int i = 0; i < 20000; ++i) {
    arguments.push_back(std::ldexp(below_eight(random), -static_cast<int>(random() % 32)));
  }
  // The doubles next to each multiple of pi/2 below 8, where the result is
  // tiny or within a hair of +-1 and cancellation is greatest.
  for (int k = 1; k <= 5; ++k) {
    double near = k * 1.5707963267948966;
    for (int step = 0; step < 40; ++step) {
      near = std::nextafter(near, 0.0);
    }
    for (int step = 0; step < 80; ++step) {
      arguments.push_back(near);
      arguments.push_back(-near);
      near = std::nextafter(near, 8.0);
    }
  }
  EXPECT_EQ(differences(arguments), 0) << "of " << arguments.size() << " arguments";
}

TEST(DosSineCosine, ExactWhereTheArgumentIsZeroOrTiny) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fixed_sine(0.0)), 0u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fixed_sine(-0.0)), std::uint64_t{1} << 63);
  EXPECT_EQ(fixed_cosine(0.0), 1.0);
  EXPECT_EQ(fixed_sine(0x1p-30), 0x1p-30);
  EXPECT_EQ(fixed_cosine(0x1.fffffp-28), 1.0);
  EXPECT_TRUE(std::isnan(fixed_sine(8.0)));
  EXPECT_TRUE(std::isnan(fixed_cosine(-8.0)));
  EXPECT_TRUE(std::isnan(fixed_sine(std::nan(""))));
}

} // namespace

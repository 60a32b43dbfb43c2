// How far this machine's x87 fsin and fcos, the C library's sin and cos and
// the DOS build's own routine are from the correctly rounded sine and cosine
// (MPFR's) at the 41 distinct angles of the tables: for each, the values that differ
// and the largest difference relative to the value. Run by the target
// dos-generator-x87-differences on an x86 build machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "correctly_rounded.h"
#include "sine_cosine.h"
#include "table_angles.h"

namespace {

// The x87's own, its 64-bit result rounded once to double on the store.
double x87(double x, bool cosine) {
  double result;
  if (cosine) {
    asm("fldl %1\n\tfcos\n\tfstpl %0" : "=m"(result) : "m"(x) : "st");
  } else {
    asm("fldl %1\n\tfsin\n\tfstpl %0" : "=m"(result) : "m"(x) : "st");
  }
  return result;
}

double library(double x, bool cosine) {
  return cosine ? std::cos(x) : std::sin(x);
}

double own(double x, bool cosine) {
  return cosine ? fixed_cosine(x) : fixed_sine(x);
}

} // namespace

int main() {
  std::vector<double> angles = table_angles();
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  struct source {
    const char *name;
    double (*value)(double, bool);
  };
  const source sources[] = {{"x87 fsin and fcos", x87},
                            {"the C library's sin and cos", library},
                            {"VTABLES.COM's own routine", own}};
  for (const source &s : sources) {
    int differing = 0;
    double largest = 0;
    for (const double angle : angles) {
      for (const bool cosine : {false, true}) {
        const double expected = correctly_rounded(angle, cosine);
        const double value = s.value(angle, cosine);
        if (value != expected) {
          ++differing;
          largest = std::fmax(largest, std::fabs((value - expected) / expected));
        }
      }
    }
    std::printf(
        "%s: %d of the %zu values at the tables' %zu distinct angles differ from the correctly "
        "rounded ones, by at most %.2g of the value\n",
        s.name, differing, 2 * angles.size(), angles.size(), largest);
  }
  return 0;
}

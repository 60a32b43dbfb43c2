// camera-tables: the camera's constant tables for one screen, made on the
// build machine in integers alone, so that they come out byte for byte the
// same on every host and no small machine computes a sine, a reciprocal or
// a scale when it starts.
//
//   camera-tables <width> <height> <centre x> <centre y> <focal x> <focal y>
//                 <tables.c> <camera_screen.h>
//
// writes the screen's header, which camera.h reads, and the tables of every
// precision, each under its own #if, so that camera_precision.h alone
// chooses among them where the camera is built.
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
#include "sine.h"
}

namespace {

// camera.h's constants, which the tables are made for.
constexpr long distance = 1600;
constexpr long reach = 484;
constexpr int steps = 512;
constexpr long most_word = 65535;

struct screen {
  long width;
  long height;
  long centre_x;
  long centre_y;
  long focal_x;
  long focal_y;
};

std::optional<long> number(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The long precision's focal length as factor * 2^(24 - preshift - shift):
// a coordinate's magnitude times factor, shifted down preshift, within 16
// bits. The power of two comes from the focal length itself where it can,
// so that no bit is lost; the 8086's rounding adds to the product's high
// word alone, so shift is at least 17.
struct long_focal {
  long factor;
  int preshift;
  int shift;
};

std::optional<long_focal> long_focal_of(long focal) {
  int twos = 0;
  while (twos < 7 && focal % (2L << twos) == 0) {
    ++twos;
  }
  long_focal f{focal >> twos, 0, 0};
  while ((f.factor * reach >> f.preshift) > most_word) {
    ++f.preshift;
  }
  f.shift = 24 - twos - f.preshift;
  if (f.shift < 17) {
    return std::nullopt;
  }
  return f;
}

// The most focal length that the word precision keeps within one pixel of
// the real numbers over the loop, as the tests find it (camera_precision.h).
constexpr long word_focal_most = 122;

template <typename Number>
void write_table(std::ostream &out, std::string_view declaration,
                 const std::vector<Number> &values) {
  out << declaration << " = {";
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % 12 == 0 ? "\n   " : "") << ' ' << values[i] << (i + 1 < values.size() ? "," : "");
  }
  out << "};\n";
}

std::vector<long> sines() {
  std::vector<long> values;
  for (int k = 0; k < steps; ++k) {
    values.push_back(sine_at(static_cast<unsigned int>(k)));
  }
  return values;
}

void write_long(std::ostream &out) {
  std::vector<long> reciprocal;
  for (long depth = distance - reach; depth <= distance + reach; ++depth) {
    reciprocal.push_back(((1L << 24) + depth / 2) / depth);
  }
  write_table(out, "const int camera_sine[CAMERA_STEPS] CAMERA_TABLE", sines());
  write_table(out, "const unsigned int camera_reciprocal[CAMERA_DEPTHS] CAMERA_TABLE", reciprocal);
}

void write_word(std::ostream &out, const screen &s) {
  std::vector<long> sine;
  for (const long value : sines()) {
    // Halves upward, as an offset from -1.
    sine.push_back(((value + 16384 + 128) >> 8) - 64);
  }
  std::array<std::vector<long>, 2> scales;
  for (long depth = distance - reach + 4; depth <= distance + reach; depth += 8) {
    scales[0].push_back((s.focal_x * 65536 + depth / 2) / depth);
    scales[1].push_back((s.focal_y * 65536 + depth / 2) / depth);
  }
  write_table(out, "const int camera_sine[CAMERA_STEPS] CAMERA_TABLE", sine);
  write_table(out, "const unsigned int camera_across[CAMERA_DEPTHS] CAMERA_TABLE", scales[0]);
  write_table(out, "const unsigned int camera_down[CAMERA_DEPTHS] CAMERA_TABLE", scales[1]);
}

// The most focal length that the byte precision keeps within one pixel of
// the real numbers over the loop, as the tests find it (camera.h).
constexpr long byte_focal_most = 360;
constexpr long indexes = 1024;

// A table of 16-bit numbers for k from -indexes / 2 to indexes / 2 - 1, each
// at k's low bits: the low bytes, then the high ones.
template <typename Entry> std::vector<long> halves(long count, Entry entry) {
  std::vector<long> bytes(static_cast<std::size_t>(2 * count));
  for (long k = -count / 2; k < count / 2; ++k) {
    const long word = entry(k) & 0xFFFF;
    const auto at = static_cast<std::size_t>(k & (count - 1));
    bytes[at] = word & 0xFF;
    bytes[at + static_cast<std::size_t>(count)] = word >> 8;
  }
  return bytes;
}

void write_byte(std::ostream &out, const screen &s) {
  write_table(out, "const int camera_sine[CAMERA_STEPS] CAMERA_TABLE", sines());
  const auto tilt = [&](unsigned int step) {
    const long value = sine_at(step);
    // floor(k * value / 256): C++20 shifts a negative number arithmetically.
    return halves(indexes, [value](long k) { return (k * value) >> 8; });
  };
  write_table(out,
              "CAMERA_PLACED(CAMERA_PAGE_TILT_SINE) const unsigned char "
              "camera_tilt_sine[2 * CAMERA_INDEXES] CAMERA_TABLE",
              tilt(28));
  write_table(out,
              "CAMERA_PLACED(CAMERA_PAGE_TILT_COSINE) const unsigned char "
              "camera_tilt_cosine[2 * CAMERA_INDEXES] CAMERA_TABLE",
              tilt(28 + steps / 4));
  const auto scales = [](long focal) {
    return halves(indexes, [focal](long f) {
      const long depth = distance - f;
      return (1024 * focal + depth / 2) / depth;
    });
  };
  write_table(out,
              "CAMERA_PLACED(CAMERA_PAGE_ACROSS) const unsigned char "
              "camera_across[2 * CAMERA_INDEXES] CAMERA_TABLE",
              scales(s.focal_x));
  write_table(out,
              "CAMERA_PLACED(CAMERA_PAGE_DOWN) const unsigned char "
              "camera_down[2 * CAMERA_INDEXES] CAMERA_TABLE",
              scales(s.focal_y));
  std::vector<long> squares(1024);
  for (long n = 0; n < 512; ++n) {
    squares[static_cast<std::size_t>(n)] = (n * n / 4) & 0xFF;
    squares[static_cast<std::size_t>(n + 512)] = (n * n / 4) >> 8;
  }
  write_table(out,
              "CAMERA_PLACED(CAMERA_PAGE_SQUARES) const unsigned char "
              "camera_squares[2 * 512] CAMERA_TABLE",
              squares);
  out << "const unsigned char camera_centre[2] = {" << s.centre_x << ", " << s.centre_y << "};\n";
}

std::string screen_words(const screen &s) {
  std::ostringstream words;
  words << s.width << " x " << s.height << ", centre " << s.centre_x << ", " << s.centre_y
        << ", focal lengths " << s.focal_x << " across and " << s.focal_y << " down";
  return words.str();
}

std::string tables_source(const screen &s) {
  std::ostringstream out;
  out << "/* The camera's tables for a screen of " << screen_words(s)
      << ", made by camera-tables. */\n#include \"camera.h\"\n\n#if "
         "defined(CAMERA_PRECISION_LONG)\n";
  write_long(out);
  out << "#elif defined(CAMERA_PRECISION_BYTE)\n";
  if (s.focal_x > byte_focal_most || s.focal_y > byte_focal_most) {
    out << "#error \"camera: the byte precision keeps focal lengths up to " << byte_focal_most
        << " within one pixel\"\n";
  } else if (s.width > 256 || s.height > 256) {
    out << "#error \"camera: the byte precision draws on screens of 256 x 256 at most\"\n";
  } else {
    write_byte(out, s);
  }
  out << "#elif defined(CAMERA_PRECISION_WORD)\n";
  if (s.focal_x > word_focal_most || s.focal_y > word_focal_most) {
    out << "#error \"camera: the word precision keeps focal lengths up to " << word_focal_most
        << " within one pixel\"\n";
  } else {
    write_word(out, s);
  }
  out << "#endif\n";
  return out.str();
}

std::string screen_header(const screen &s, const long_focal &across, const long_focal &down) {
  std::ostringstream out;
  out << "/* The screen the camera is built for, " << screen_words(s)
      << ", made by camera-tables. */\n"
      << "#ifndef CAMERA_SCREEN_H\n#define CAMERA_SCREEN_H\n\n"
      << "#define CAMERA_SCREEN_WIDTH " << s.width << "\n"
      << "#define CAMERA_SCREEN_HEIGHT " << s.height << "\n"
      << "#define CAMERA_CENTRE_X " << s.centre_x << "\n"
      << "#define CAMERA_CENTRE_Y " << s.centre_y << "\n"
      << "#define CAMERA_FOCAL_X " << s.focal_x << "\n"
      << "#define CAMERA_FOCAL_Y " << s.focal_y << "\n"
      << "/* The long precision's focal lengths: factor * 2^(24 - preshift - shift). */\n"
      << "#define CAMERA_ACROSS_FACTOR " << across.factor << "\n"
      << "#define CAMERA_ACROSS_PRESHIFT " << across.preshift << "\n"
      << "#define CAMERA_ACROSS_SHIFT " << across.shift << "\n"
      << "#define CAMERA_DOWN_FACTOR " << down.factor << "\n"
      << "#define CAMERA_DOWN_PRESHIFT " << down.preshift << "\n"
      << "#define CAMERA_DOWN_SHIFT " << down.shift << "\n\n#endif\n";
  return out.str();
}

bool write_file(const std::string &path, const std::string &text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "camera-tables: %s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

int fail(const std::string &reason) {
  std::fprintf(stderr, "camera-tables: %s\n", reason.c_str());
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 9) {
    return fail("usage: camera-tables <width> <height> <centre x> <centre y> <focal x> "
                "<focal y> <tables.c> <camera_screen.h>");
  }
  static constexpr std::array<const char *, 6> names{"width",    "height",  "centre x",
                                                     "centre y", "focal x", "focal y"};
  std::array<long, 6> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = number(argv[i + 1]);
    if (!value || *value < 1 || *value > 4096) {
      return fail(std::string(names[i]) + " '" + argv[i + 1] +
                  "' is not a whole number from 1 to 4096");
    }
    values[i] = *value;
  }
  const screen s{values[0], values[1], values[2], values[3], values[4], values[5]};
  if (s.centre_x >= s.width || s.centre_y >= s.height) {
    return fail("the centre " + std::to_string(s.centre_x) + ", " + std::to_string(s.centre_y) +
                " is not on the screen of " + std::to_string(s.width) + " x " +
                std::to_string(s.height));
  }
  const auto across = long_focal_of(s.focal_x);
  const auto down = long_focal_of(s.focal_y);
  if (!across || !down) {
    return fail("a focal length of " + std::to_string(across ? s.focal_y : s.focal_x) +
                " is more than the long precision's products hold");
  }
  if (!write_file(argv[7], tables_source(s))) {
    return 1;
  }
  if (!write_file(argv[8], screen_header(s, *across, *down))) {
    // The tables alone are no use: nothing is left half made.
    std::remove(argv[7]);
    return 1;
  }
  return 0;
}

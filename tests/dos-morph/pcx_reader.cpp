#include "pcx_reader.h"

#include <cstddef>
#include <stdexcept>

namespace {

int word_at(const std::string &bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

} // namespace

pcx_picture read_pcx(const std::string &bytes) {
  constexpr std::size_t header_size = 128;
  constexpr std::size_t palette_size = 1 + 768; // a 12, then the colours
  if (bytes.size() < header_size + palette_size) {
    throw std::runtime_error("shorter than a header and a palette");
  }
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  if (byte(0) != 10 || byte(1) != 5 || byte(2) != 1 || byte(3) != 8 || byte(65) != 1) {
    throw std::runtime_error("not a run-length coded version 5 PCX of one 8-bit plane");
  }
  pcx_picture picture;
  picture.width = word_at(bytes, 8) - word_at(bytes, 4) + 1;
  picture.height = word_at(bytes, 10) - word_at(bytes, 6) + 1;
  const int bytes_per_line = word_at(bytes, 66);
  if (bytes_per_line < picture.width) {
    throw std::runtime_error("rows shorter than the picture is wide");
  }
  const std::size_t end = bytes.size() - palette_size;
  std::size_t at = header_size;
  for (int y = 0; y < picture.height; ++y) {
    std::vector<unsigned char> line;
    while (line.size() < static_cast<std::size_t>(bytes_per_line)) {
      if (at >= end) {
        throw std::runtime_error("the pixels end before the last row");
      }
      int count = 1;
      unsigned char value = byte(at++);
      if (value >= 0xC0) {
        count = value - 0xC0;
        if (at >= end) {
          throw std::runtime_error("a run with no byte to repeat");
        }
        value = byte(at++);
      }
      line.insert(line.end(), count, value);
    }
    if (line.size() != static_cast<std::size_t>(bytes_per_line)) {
      throw std::runtime_error("a run goes on past the end of its row");
    }
    picture.pixels.insert(picture.pixels.end(), line.begin(), line.begin() + picture.width);
  }
  if (at != end || byte(end) != 12) {
    throw std::runtime_error("no palette right after the pixels");
  }
  for (std::size_t i = 0; i < 768; ++i) {
    picture.palette[i] = byte(end + 1 + i);
  }
  return picture;
}

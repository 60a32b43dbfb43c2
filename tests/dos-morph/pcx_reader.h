// A reader for the one kind of PCX file MORPH.COM writes: version 5, 8 bits
// a pixel in one plane, run-length coded, with a palette of 256 colours at
// the end. Written from the format's description, apart from the program's
// own writer.
#pragma once

#include <array>
#include <string>
#include <vector>

struct pcx_picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;        // palette entries, row by row
  std::array<unsigned char, 768> palette{}; // red, green, blue, 8 bits each
};

// The picture in the file's bytes; throws std::runtime_error, saying what is
// wrong, for anything else.
pcx_picture read_pcx(const std::string &bytes);

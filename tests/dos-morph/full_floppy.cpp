// Writes a 160 KiB DOS floppy image, FAT12, whose every cluster is taken
// (by chains no file owns) and whose root folder is empty: a file can be
// made on it, but nothing written into it.
//   full_floppy <image>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int sector = 512;
constexpr int sectors = 320;
constexpr int fat_sectors = 1;
constexpr int fats = 2;
constexpr int root_entries = 64;
constexpr int root_sectors = root_entries * 32 / sector;
constexpr int clusters = sectors - 1 - fats * fat_sectors - root_sectors;
constexpr unsigned char media = 0xFE; // one side, 8 sectors a track, 40 tracks

void put_word(std::vector<unsigned char> &image, int at, int value) {
  image[at] = static_cast<unsigned char>(value & 0xFF);
  image[at + 1] = static_cast<unsigned char>(value >> 8);
}

// FAT12 packs entry n into the 12 bits at byte 3n/2, the low or high ones.
void put_fat_entry(std::vector<unsigned char> &image, int fat, int n, int value) {
  const int at = sector * (1 + fat * fat_sectors) + 3 * n / 2;
  if (n % 2 == 0) {
    image[at] = static_cast<unsigned char>(value & 0xFF);
    image[at + 1] = static_cast<unsigned char>((image[at + 1] & 0xF0) | (value >> 8));
  } else {
    image[at] = static_cast<unsigned char>((image[at] & 0x0F) | ((value & 0x0F) << 4));
    image[at + 1] = static_cast<unsigned char>(value >> 4);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fputs("usage: full_floppy <image>\n", stderr);
    return 1;
  }
  std::vector<unsigned char> image(sector * sectors, 0);
  const std::array<unsigned char, 11> start = {0xEB, 0x3C, 0x90, 'F', 'U', 'L',
                                               'L',  ' ',  ' ',  ' ', ' '};
  std::copy(start.begin(), start.end(), image.begin());
  put_word(image, 11, sector);
  image[13] = 1;          // sectors a cluster
  put_word(image, 14, 1); // reserved sectors: this one
  image[16] = fats;
  put_word(image, 17, root_entries);
  put_word(image, 19, sectors);
  image[21] = media;
  put_word(image, 22, fat_sectors);
  put_word(image, 24, 8); // sectors a track
  put_word(image, 26, 1); // sides
  image[510] = 0x55;
  image[511] = 0xAA;
  for (int fat = 0; fat < fats; ++fat) {
    put_fat_entry(image, fat, 0, 0xF00 | media);
    put_fat_entry(image, fat, 1, 0xFFF);
    for (int n = 2; n < clusters + 2; ++n) {
      put_fat_entry(image, fat, n, 0xFFF); // each the end of a chain of one
    }
  }
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char *>(image.data()),
            static_cast<std::streamsize>(image.size()));
  if (!out.flush()) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}

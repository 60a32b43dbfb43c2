// Helpers shared by the tests: scratch folders and whole-file reads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace test_support {

// Bytes a '\n' of a text stream takes on disk here.
#ifdef _WIN32
constexpr std::size_t line_end_bytes = 2;
#else
constexpr std::size_t line_end_bytes = 1;
#endif

// Every table file has 91 line ends; with one-byte line ends it has 6535
// bytes plus the length of its array name.
inline std::size_t expected_file_size(const std::string &array_name) {
  return 6535 + array_name.size() + 91 * (line_end_bytes - 1);
}

// A fresh, empty folder under the system's temporary directory, removed with
// everything in it when the test ends.
struct scratch_folder {
  std::filesystem::path path;
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder &) = delete;
  scratch_folder &operator=(const scratch_folder &) = delete;
};

// The file's bytes as they are on disk.
std::string read_bytes(const std::filesystem::path &file);

// The file read back as a text stream, so line ends come back as '\n'.
std::string read_text(const std::filesystem::path &file);

void write_bytes(const std::filesystem::path &file, const std::string &bytes);

} // namespace test_support

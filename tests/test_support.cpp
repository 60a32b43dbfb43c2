#include "test_support.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace test_support {

scratch_folder::scratch_folder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = base / ("vertex-tables-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(path)) {
      return;
    }
  }
  throw std::runtime_error("cannot create a scratch folder in " + base.string());
}

scratch_folder::~scratch_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

namespace {

std::string read_all(const std::filesystem::path &file, std::ios::openmode mode) {
  std::ifstream in(file, mode);
  if (!in) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::string read_bytes(const std::filesystem::path &file) {
  return read_all(file, std::ios::in | std::ios::binary);
}

std::string read_text(const std::filesystem::path &file) {
  return read_all(file, std::ios::in);
}

void write_bytes(const std::filesystem::path &file, const std::string &bytes) {
  std::ofstream out(file, std::ios::out | std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

} // namespace test_support

// errno and strerror, in DOS's own words (error_codes.cpp).
#include <cerrno>
#include <cstring>

#include "error_codes.h"

namespace {

int last_error;

} // namespace

extern "C" int *__errno_location() noexcept {
  return &last_error;
}

extern "C" char *strerror(int number) noexcept {
  return const_cast<char *>(reason_of(number));
}

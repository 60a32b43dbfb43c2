#include "error_codes.h"

#include <cerrno>

namespace {

struct error_row {
  unsigned code;
  int number;
  const char *reason;
};

// Where C names no errno for an error of DOS's, its number is DOS's code
// above every errno C names, so that each keeps a reason of its own.
constexpr int dos_only(unsigned code) {
  return 0x1000 + static_cast<int>(code);
}

// What creating, writing, closing and deleting a file can meet: the calls'
// own errors, and the disk's, which come through the critical-error
// handler's Fail; and fopen's own, an unknown mode.
constexpr error_row dos_errors[] = {
    {0x02, ENOENT, "File not found"},
    {0x03, ENOTDIR, "Path not found"},
    {0x04, EMFILE, "Too many open files"},
    {0x05, EACCES, "Access denied"},
    {0x06, EBADF, "Invalid handle"},
    {0x0C, EINVAL, "Invalid access code"},
    {0x0F, ENODEV, "Invalid drive"},
    {0x13, EROFS, "Write protect error"},
    {0x14, ENXIO, "Unknown unit"},
    {0x15, ENOMEDIUM, "Drive not ready"},
    {0x16, dos_only(0x16), "Unknown command"},
    {0x17, dos_only(0x17), "Data error"},
    {0x18, dos_only(0x18), "Bad request structure length"},
    {0x19, dos_only(0x19), "Seek error"},
    {0x1A, EMEDIUMTYPE, "Unknown media type"},
    {0x1B, dos_only(0x1B), "Sector not found"},
    {0x1D, dos_only(0x1D), "Write fault"},
    {0x1E, dos_only(0x1E), "Read fault"},
    {0x1F, EIO, "General failure"},
    {0x20, EBUSY, "Sharing violation"},
    {0x21, ENOLCK, "Lock violation"},
    {0x22, dos_only(0x22), "Invalid disk change"},
    {0x27, ENOSPC, "Insufficient disk space"},
    {0x53, dos_only(0x53), "Fail on INT 24"},
};

} // namespace

int errno_of_dos(unsigned dos_error) {
  for (const error_row &e : dos_errors) {
    if (e.code == dos_error) {
      return e.number;
    }
  }
  return dos_only(dos_error);
}

const char *reason_of(int number) {
  for (const error_row &e : dos_errors) {
    if (e.number == number) {
      return e.reason;
    }
  }
  return "Unknown error";
}

#include "dos.h"

namespace {

// Every pointer lies in the program's one segment, which DS names, so its
// value is the offset DX takes.
std::uint16_t offset_of(const void *pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// The error a call's Fail stands for: 59h gives it, and changes every
// register but SS and SP, DS and ES among them.
std::uint16_t extended_error() {
  std::uint16_t code;
  std::uint16_t version = 0;
  asm volatile("push %%ds\n\tpush %%es\n\tpush %%ebp\n\t"
               "int $0x21\n\t"
               "pop %%ebp\n\tpop %%es\n\tpop %%ds"
               : "=a"(code), "+b"(version)
               : "a"(0x5900)
               : "ecx", "edx", "esi", "edi", "memory", "cc");
  return code;
}

// DOS 3.1 and later return 53h where the critical-error handler (the "Abort,
// Retry, Fail?" question) was told to fail: the error itself, a write
// protected disk or a drive not ready, is then asked for.
constexpr std::uint16_t fail_on_int24 = 0x53;

dos_result int21(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx) {
  std::uint16_t value;
  bool carry;
  asm volatile("int $0x21"
               : "=a"(value), "=@ccc"(carry)
               : "a"(ax), "b"(bx), "c"(cx), "d"(dx)
               : "memory", "cc");
  if (!carry) {
    return {value, 0};
  }
  return {value, value == fail_on_int24 ? extended_error() : value};
}

} // namespace

dos_result dos_create(const char *name) {
  return int21(0x3C00, 0, 0, offset_of(name)); // CX = 0: a plain file
}

dos_result dos_write(std::uint16_t handle, const void *bytes, std::uint16_t count) {
  return int21(0x4000, handle, count, offset_of(bytes));
}

dos_result dos_close(std::uint16_t handle) {
  return int21(0x3E00, handle, 0, 0);
}

dos_result dos_delete(const char *name) {
  return int21(0x4100, 0, 0, offset_of(name));
}

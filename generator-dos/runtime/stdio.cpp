// A small stdio on DOS's handles: text streams only, each '\n' written as
// CR LF, and printf's %s, %d and %c with a field width. Files are buffered and
// written out when the buffer fills and at fclose; standard error at the end
// of every call. A short write, which is how DOS tells of a full disk, is a
// failure. The first failure stays with the stream, and fclose reports it.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "dos.h"
#include "error_codes.h"

namespace {

// The headers that come with the compiler define FILE whole; a stream begins
// with one, unused, so that stderr is a constant with no code to set it.
struct stream {
  FILE file;
  bool open;
  std::uint16_t handle;
  int error; // the first failure's errno; 0 while there is none
  std::uint16_t held;
  std::uint16_t size; // of the buffer; 0 for standard error, written at once
  char *buffer;
};

// One file open at a time is all the generator needs; one more to spare.
char file_buffers[2][4096];
stream files[2];
char error_buffer[128];
stream standard_error = {{}, true, 2, 0, 0, 0, error_buffer};

stream &of(FILE *file) {
  return *reinterpret_cast<stream *>(file);
}

void fail(stream &s, int error) {
  if (s.error == 0) {
    s.error = error;
  }
  errno = error;
}

void flush(stream &s) {
  if (s.held == 0) {
    return;
  }
  const dos_result written = dos_write(s.handle, s.buffer, s.held);
  if (written.error != 0) {
    fail(s, errno_of_dos(written.error));
  } else if (written.value != s.held) {
    fail(s, ENOSPC);
  }
  s.held = 0;
}

void put(stream &s, char c) {
  if (c == '\n') {
    put(s, '\r');
  }
  if (s.held == (s.size != 0 ? s.size : sizeof error_buffer)) {
    flush(s);
  }
  s.buffer[s.held++] = c;
}

void put_text(stream &s, const char *text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    put(s, text[i]);
  }
}

void put_padded(stream &s, const char *text, std::size_t length, std::size_t width) {
  for (; width > length; --width) {
    put(s, ' ');
  }
  put_text(s, text, length);
}

// Ends a call: standard error is written at once.
int finish(stream &s, int result) {
  if (s.size == 0) {
    flush(s);
  }
  return s.error != 0 ? EOF : result;
}

} // namespace

FILE *stderr = &standard_error.file;

extern "C" FILE *fopen(const char *name, const char *mode) {
  if (mode[0] != 'w') {
    errno = EINVAL;
    return nullptr;
  }
  for (int i = 0; i < 2; ++i) {
    stream &s = files[i];
    if (!s.open) {
      const dos_result created = dos_create(name);
      if (created.error != 0) {
        errno = errno_of_dos(created.error);
        return nullptr;
      }
      s = {{}, true, created.value, 0, 0, sizeof file_buffers[i], file_buffers[i]};
      return &s.file;
    }
  }
  errno = EMFILE;
  return nullptr;
}

extern "C" int fclose(FILE *file) {
  stream &s = of(file);
  flush(s);
  const dos_result closed = dos_close(s.handle);
  if (closed.error != 0) {
    fail(s, errno_of_dos(closed.error));
  }
  s.open = false;
  if (s.error != 0) {
    errno = s.error;
    return EOF;
  }
  return 0;
}

extern "C" std::size_t fwrite(const void *bytes, std::size_t size, std::size_t count, FILE *file) {
  stream &s = of(file);
  put_text(s, static_cast<const char *>(bytes), size * count);
  return finish(s, 0) == EOF ? 0 : count;
}

extern "C" int fputs(const char *text, FILE *file) {
  stream &s = of(file);
  put_text(s, text, std::strlen(text));
  return finish(s, 0);
}

extern "C" int vfprintf(FILE *file, const char *format, va_list arguments) {
  stream &s = of(file);
  int written = 0; // not counted: the callers test for a negative result only
  for (const char *f = format; *f != '\0'; ++f) {
    if (*f != '%') {
      put(s, *f);
      continue;
    }
    std::size_t width = 0;
    for (++f; *f >= '0' && *f <= '9'; ++f) {
      width = 10 * width + static_cast<std::size_t>(*f - '0');
    }
    if (*f == 's') {
      const char *text = va_arg(arguments, const char *);
      put_padded(s, text, std::strlen(text), width);
    } else if (*f == 'd') {
      const int value = va_arg(arguments, int);
      char digits[12];
      char *start = digits + sizeof digits;
      unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
      do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
      } while (magnitude != 0);
      if (value < 0) {
        *--start = '-';
      }
      put_padded(s, start, static_cast<std::size_t>(digits + sizeof digits - start), width);
    } else if (*f == 'c') {
      const char c = static_cast<char>(va_arg(arguments, int));
      put_padded(s, &c, 1, width);
    } else {
      put(s, *f); // "%%", and what this printf does not know, as it stands
    }
  }
  return finish(s, written);
}

extern "C" int fprintf(FILE *file, const char *format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = vfprintf(file, format, arguments);
  va_end(arguments);
  return result;
}

extern "C" int remove(const char *name) noexcept {
  const dos_result deleted = dos_delete(name);
  if (deleted.error != 0) {
    errno = errno_of_dos(deleted.error);
    return -1;
  }
  return 0;
}

// DOS's error codes, each with the errno that stands for it and DOS's own
// words for it: the runtime's errno and strerror, and the native test of
// the table, share them.
#pragma once

// The errno of DOS's error <dos_error>; each code its own.
int errno_of_dos(unsigned dos_error);

// DOS's words for errno <number>, or "Unknown error".
const char *reason_of(int number);

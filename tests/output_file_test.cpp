// output_file keeps the first failure of a file's writes, the one that says
// why the file is incomplete; later failures are often only its echo.
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "output_file.h"
#include "test_support.h"

namespace {

using test_support::scratch_folder;
using test_support::write_bytes;

TEST(OutputFile, KeepsTheFirstFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a POSIX pipe, which Windows does not have";
#else
  // A write into a pipe that nobody reads fails with EPIPE; writes to the
  // stream then put in its place, opened for reading, fail with EBADF.
  scratch_folder folder;
  const std::string name = (folder.path / "table.h").string();
  write_bytes(folder.path / "table.h", "old");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  output_file file{name.c_str(), fdopen(ends[1], "w"), 0};
  ASSERT_NE(file.stream, nullptr);
  std::setvbuf(file.stream, nullptr, _IONBF, 0);
  write_text(file, "first");
  std::signal(SIGPIPE, old_handler);
  EXPECT_EQ(file.error, EPIPE);

  std::fclose(file.stream);
  file.stream = std::fopen(name.c_str(), "r");
  ASSERT_NE(file.stream, nullptr);
  write_text(file, "second");
  write_format(file, "%s", "third");
  EXPECT_EQ(file.error, EPIPE);
  EXPECT_EQ(close_output(file), EPIPE);
#endif
}

} // namespace

// The DOS build's errno and strerror: each error of DOS's that writing a
// file can meet gives DOS's own words for it, as DOS's list of error codes
// names them, and no two the same; the errors C names keep C's errno.
#include <cerrno>
#include <set>
#include <string>

#include "error_codes.h"
#include <gtest/gtest.h>

namespace {

struct dos_case {
  unsigned code;
  const char *reason;
};

// From DOS's list of error codes, written out here by hand.
constexpr dos_case dos_cases[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "Access denied"},
    {6, "Invalid handle"},
    {12, "Invalid access code"},
    {15, "Invalid drive"},
    {19, "Write protect error"},
    {20, "Unknown unit"},
    {21, "Drive not ready"},
    {22, "Unknown command"},
    {23, "Data error"},
    {24, "Bad request structure length"},
    {25, "Seek error"},
    {26, "Unknown media type"},
    {27, "Sector not found"},
    {29, "Write fault"},
    {30, "Read fault"},
    {31, "General failure"},
    {32, "Sharing violation"},
    {33, "Lock violation"},
    {34, "Invalid disk change"},
    {39, "Insufficient disk space"},
    {83, "Fail on INT 24"},
};

TEST(DosErrorCodes, EachErrorInDosWords) {
  for (const dos_case &c : dos_cases) {
    EXPECT_STREQ(reason_of(errno_of_dos(c.code)), c.reason) << "DOS error " << c.code;
  }
}

TEST(DosErrorCodes, NoTwoErrorsShareANumberOrAReason) {
  std::set<int> numbers;
  std::set<std::string> reasons;
  for (const dos_case &c : dos_cases) {
    EXPECT_TRUE(numbers.insert(errno_of_dos(c.code)).second) << "DOS error " << c.code;
    EXPECT_TRUE(reasons.insert(reason_of(errno_of_dos(c.code))).second) << "DOS error " << c.code;
  }
}

TEST(DosErrorCodes, TheErrorsCNamesKeepTheirErrno) {
  const struct {
    unsigned code;
    int number;
  } named[] = {{2, ENOENT}, {4, EMFILE}, {5, EACCES}, {6, EBADF}, {19, EROFS}, {39, ENOSPC}};
  for (const auto &n : named) {
    EXPECT_EQ(errno_of_dos(n.code), n.number) << "DOS error " << n.code;
  }
  // The runtime's own: a short write, DOS's word for a full disk, and fopen's
  // streams all taken.
  EXPECT_STREQ(reason_of(ENOSPC), "Insufficient disk space");
  EXPECT_STREQ(reason_of(EMFILE), "Too many open files");
}

TEST(DosErrorCodes, AnErrorOutsideTheListIsUnknown) {
  EXPECT_STREQ(reason_of(errno_of_dos(1)), "Unknown error");
  EXPECT_STREQ(reason_of(errno_of_dos(0xFF)), "Unknown error");
  EXPECT_STREQ(reason_of(0), "Unknown error");
  EXPECT_NE(errno_of_dos(1), errno_of_dos(0xFF));
}

} // namespace

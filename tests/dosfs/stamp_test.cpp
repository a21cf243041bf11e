/*
 * Checks the packing of file times into 16-bit DOS date and time words, and the way back. Expected
 * words come from packedDate and packedTime, while localTime supplies the epoch seconds. Part of
 * the tests go through real files and a mapped drive under several time zones; the rest call
 * packStamp and unpackStamp directly with edge values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "dosfs/dosfs.h"
#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

using dosfs_test::localTime;
using dosfs_test::setMtime;
using tavix_test::ScratchDir;

// Years from 1980 sit above four bits of month and five of day: 1 March 1995 gives 15 * 512 + 3 *
// 32 + 1 = 7777.
constexpr uint16_t packedDate(int year, int month, int day) {
  return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}
// Seconds are halved to fit five bits: 10:20:30 gives 10 * 2048 + 20 * 32 + 15 = 21135.
constexpr uint16_t packedTime(int hour, int minute, int second) {
  return static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

// Stamps are local time; running under zones away from UTC catches a UTC slip.
class StampZones : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", GetParam(), 1);
    // The C library has to reread TZ before local times follow the new zone.
    tzset();
  }
  void TearDown() override {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all, so that TearDown removes the variable rather than leaving it
  // set to an empty string.
  std::optional<std::string> saved_;
};

TEST_P(StampZones, FileStampIsPackedInLocalTime) {
  ScratchDir tree;
  dosfs::DosFs dos;
  ASSERT_TRUE(dos.mapDrive('D', tree.path()));
  setMtime(tree.write("old.txt"), localTime(1995, 3, 1, 10, 20, 30));
  uint16_t date = 0, time = 0;
  ASSERT_TRUE(dos.stamp("D:\\OLD.TXT", date, time));
  EXPECT_EQ(date, packedDate(1995, 3, 1));
  EXPECT_EQ(time, packedTime(10, 20, 30));
  EXPECT_EQ(date >> 9, 15);  // year 95 counted from 1980
  EXPECT_EQ((date >> 5) & 0x0F, 3);
  EXPECT_EQ(date & 0x1F, 1);
  EXPECT_EQ(time >> 11, 10);
  EXPECT_EQ((time >> 5) & 0x3F, 20);
  EXPECT_EQ((time & 0x1F) * 2, 30);

  // Summer time in the zones that have it.
  setMtime(tree.path("old.txt"), localTime(2001, 7, 15, 23, 59, 59));
  // The file was set to 59 seconds, and 59 / 2 and 58 / 2 both give 29, hence the 58 expected
  // below.
  ASSERT_TRUE(dos.stamp("d:/old.txt", date, time));
  EXPECT_EQ(date, packedDate(2001, 7, 15));
  EXPECT_EQ(time, packedTime(23, 59, 58));

  // Before 1980 there is no packed form; the call still succeeds because the file exists, but both
  // words are 0.
  setMtime(tree.path("old.txt"), localTime(1975, 6, 1, 12, 0, 0));
  EXPECT_TRUE(dos.stamp("D:\\OLD.TXT", date, time));
  EXPECT_EQ(date, 0);
  EXPECT_EQ(time, 0);
}

// In these POSIX zone strings the offset is what is added to local time to get UTC, so JST-9 lies
// nine hours ahead. The second zone has summer time from March to November.
INSTANTIATE_TEST_SUITE_P(Zones, StampZones, ::testing::Values("UTC0", "EST5EDT,M3.2.0,M11.1.0", "JST-9"));

struct PackCase {
  int year, month, day, hour, minute, second;
  uint16_t date, time;
};

TEST(Stamp, PacksTheDosRange) {
  const PackCase cases[] = {
      {1995, 3, 1, 10, 20, 30, packedDate(1995, 3, 1), packedTime(10, 20, 30)},
      {1980, 1, 1, 0, 0, 0, packedDate(1980, 1, 1), 0},
      {1979, 12, 31, 23, 59, 59, 0, 0},
      {1970, 1, 2, 0, 0, 0, 0, 0},
      {2000, 2, 29, 12, 0, 1, packedDate(2000, 2, 29), packedTime(12, 0, 0)},  // odd seconds round down
      {2107, 12, 31, 23, 59, 58, packedDate(2107, 12, 31), packedTime(23, 59, 58)},
      {2108, 1, 1, 0, 0, 0, 0, 0},
  };
  for (const PackCase& c : cases) {
    // Starting from 1 shows that a 0 was really written and not just left over.
    uint16_t date = 1, time = 1;
    dosfs::packStamp(localTime(c.year, c.month, c.day, c.hour, c.minute, c.second), date, time);
    EXPECT_EQ(date, c.date) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(time, c.time) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(Stamp, ExtremeSecondsGiveZero) {
  for (int64_t t : {INT64_MIN, int64_t{-1}, INT64_MAX}) {
    uint16_t date = 1, time = 1;
    dosfs::packStamp(t, date, time);
    EXPECT_EQ(date, 0) << t;
    EXPECT_EQ(time, 0) << t;
  }
}

TEST(Stamp, UnpackRoundTripsAndRefusesNonsense) {
  // An even second, because an odd one would come back one second early.
  const time_t when = localTime(1995, 3, 1, 10, 20, 30);
  uint16_t date = 0, time = 0;
  dosfs::packStamp(when, date, time);
  EXPECT_EQ(dosfs::unpackStamp(date, time), when);

  EXPECT_EQ(dosfs::unpackStamp(0, 0), -1);                                  // day and month 0
  // The bad values below still fit their bit fields, 13 in four bits and 24 in five, so they reach
  // unpackStamp unchanged.
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 13, 1), 0), -1);            // month 13
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 2, 31), 0), -1);            // 31 February
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 3, 1), packedTime(24, 0, 0)), -1);
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 3, 1), packedTime(0, 60, 0)), -1);
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 3, 1), 30), -1);            // 60 seconds
  EXPECT_EQ(dosfs::unpackStamp(packedDate(1995, 3, 1), 0), localTime(1995, 3, 1, 0, 0, 0));
}

TEST(Stamp, MissingFilesAndDirectoriesHaveNone) {
  ScratchDir tree;
  dosfs::DosFs dos;
  ASSERT_TRUE(dos.mapDrive('D', tree.path()));
  tree.dir("sub");
  uint16_t date = 1, time = 1;
  EXPECT_FALSE(dos.stamp("D:\\MISSING.TXT", date, time));
  EXPECT_EQ(date, 0);
  EXPECT_EQ(time, 0);
  EXPECT_FALSE(dos.stamp("D:\\SUB", date, time));
  EXPECT_FALSE(dos.stamp("Q:\\X", date, time));
  // Takes a host path directly, without a drive mapping.
  EXPECT_FALSE(dosfs::DosFs::hostStamp(tree.path("nothing"), date, time));
}

}  // namespace

// File stamps in the DOS packed formats, in local time as DOS kept them.
#include <ctime>

#include "dosfs/dosfs.h"
#include "dosfs/host_dir.h"

namespace dosfs {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;  // seven bits of year
static_assert(sizeof(time_t) >= sizeof(int64_t), "every stamp must fit a time_t");

}  // namespace

void packStamp(int64_t unixSeconds, uint16_t& date, uint16_t& time) {
  date = 0;
  time = 0;
  const time_t t = static_cast<time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return;
  const long year = local.tm_year + 1900L;
  if (year < kFirstYear || year > kLastYear) return;
  date = static_cast<uint16_t>(((year - kFirstYear) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  // A leap second (tm_sec 60) still fits the five bits.
  time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

int64_t unpackStamp(uint16_t date, uint16_t time) {
  const int month = (date >> 5) & 0x0F, day = date & 0x1F;
  const int hour = time >> 11, minute = (time >> 5) & 0x3F, second = (time & 0x1F) * 2;
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return -1;
  std::tm local{};
  local.tm_year = kFirstYear - 1900 + (date >> 9);
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // a time skipped by a clock change is taken as mktime places it
  const time_t t = std::mktime(&local);
  // mktime carries a day past the month's end over: 31 February comes back as 3 March.
  if (t == static_cast<time_t>(-1) || local.tm_mday != day) return -1;
  return static_cast<int64_t>(t);
}

bool DosFs::hostStamp(const std::string& hostPath, uint16_t& date, uint16_t& time) {
  date = 0;
  time = 0;
  std::optional<HostInfo> info = statHost(hostPath);
  if (!info || info->directory) return false;
  packStamp(info->mtime, date, time);
  return true;
}

bool DosFs::stamp(std::string_view path, uint16_t& date, uint16_t& time) const {
  date = 0;
  time = 0;
  std::optional<std::string> host = toHost(path);
  return host && hostStamp(*host, date, time);
}

}  // namespace dosfs

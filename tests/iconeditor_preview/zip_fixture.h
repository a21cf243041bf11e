#pragma once
// ZIP archives built byte by byte (stored members, no compression), so a
// test can hold members no archiver would write: names that climb out of the
// folder, absolute names, links.
#include <cstdint>
#include <string>
#include <vector>

namespace icon::fixtures {

struct ZipMember {
  std::string name;
  std::string data;
  bool symlink = false;  // data is the link's target
};

std::string zipArchive(const std::vector<ZipMember>& members);

}  // namespace icon::fixtures

/*
 * Encodes a list of members as one ZIP archive held in a string. For each member the output gets a
 * local header, the name and the data, while its directory record collects in a second string.
 * That string follows the last member, and a closing record gives its size and start. Numbers go
 * through put16 and put32, low byte first.
 */
#include "tests/iconeditor_preview/zip_fixture.h"

namespace icon::fixtures {
namespace {

uint32_t crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

std::string zipArchive(const std::vector<ZipMember>& members) {
  std::string out, central;
  for (const ZipMember& m : members) {
    // Taken before the header is written, because the directory record must point at the header's
    // first byte.
    uint32_t offset = static_cast<uint32_t>(out.size());
    uint32_t crc = crc32(m.data);
    // Both headers carry these fields in the same order; sharing the code keeps them in agreement.
    auto common = [&](std::string& s) {
      put16(s, 10);  // version needed
      put16(s, 0);   // flags
      put16(s, 0);   // stored
      put16(s, 0);   // time
      put16(s, 0x21);  // date: 1980-01-01
      put32(s, crc);
      put32(s, static_cast<uint32_t>(m.data.size()));
      put32(s, static_cast<uint32_t>(m.data.size()));
      put16(s, static_cast<uint32_t>(m.name.size()));
      put16(s, 0);  // extra
    };
    put32(out, 0x04034b50);
    common(out);
    out += m.name;
    out += m.data;

    put32(central, 0x02014b50);
    put16(central, (3 << 8) | 20);  // made by Unix
    common(central);
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    // The Unix file mode belongs in the upper 16 bits of the external attributes; its type bits
    // make the member a link.
    uint32_t mode = m.symlink ? 0120777 : 0100644;
    put32(central, mode << 16);
    put32(central, offset);
    central += m.name;
  }
  uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(members.size()));
  put16(out, static_cast<uint32_t>(members.size()));
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, centralOffset);
  put16(out, 0);
  return out;
}

}  // namespace icon::fixtures

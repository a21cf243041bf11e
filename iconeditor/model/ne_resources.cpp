/*
 * Finds the icon, icon-group and name-table resources of a 16-bit executable. The MZ header leads
 * to the NE header, which gives the bounds of the resource table; that block is loaded and walked
 * type by type. Each size is checked against the block before it is used, and a failed check gives
 * up the whole result instead of returning part of it.
 */
#include "iconeditor/model/ne_resources.h"

#include "base/little_endian.h"

namespace icon {

namespace le = base::le;

namespace {

constexpr int kHeaderSize = 64;
constexpr int kNewHeaderOffset = 0x3C;
constexpr int kResourceTableField = 0x24;
constexpr int kResidentNamesField = 0x26;
constexpr int kTypeEntrySize = 8;
constexpr int kResourceEntrySize = 12;
// The largest stored offset, 0xFFFF, shifted by 16 gives 0xFFFF0000, which still fits 32 bits.
constexpr uint16_t kMaxAlignShift = 16;  // keeps 16-bit offsets inside 32-bit file offsets

bool isWantedType(uint16_t type) { return type == kNeTypeIcon || type == kNeTypeIconGroup || type == kNeTypeNameTable; }

}  // namespace

std::vector<NeResource> NeResourceTable::ofType(uint16_t type) const {
  std::vector<NeResource> out;
  for (const auto& r : resources) {
    if (r.type == type) out.push_back(r);
  }
  return out;
}

std::optional<NeResourceTable> ReadNeResourceTable(IconFile& file) {
  uint8_t header[kHeaderSize];
  file.seek(0);
  if (!file.readExact(header, kHeaderSize) || header[0] != 'M' || header[1] != 'Z') return std::nullopt;
  uint64_t neOffset = le::get32(header + kNewHeaderOffset);
  file.seek(neOffset);
  // The buffer is used again for the second header, so the NE offset had to be taken from it
  // first.
  if (!file.readExact(header, kHeaderSize) || header[0] != 'N' || header[1] != 'E') return std::nullopt;
  uint16_t tableStart = le::get16(header + kResourceTableField);
  uint16_t tableEnd = le::get16(header + kResidentNamesField);
  if (tableEnd <= tableStart) return std::nullopt;

  NeResourceTable table;
  table.tableOffset = neOffset + tableStart;
  std::vector<uint8_t> raw(tableEnd - tableStart);
  file.seek(table.tableOffset);
  if (!file.readExact(raw.data(), raw.size()) || raw.size() < 2) return std::nullopt;

  uint16_t shift = le::get16(raw.data());
  if (shift > kMaxAlignShift) return std::nullopt;
  size_t pos = 2;
  // A zero type ID ends the list; reaching the end of the block without one counts as damage.
  for (;;) {
    if (pos + 2 > raw.size()) return std::nullopt;
    uint16_t typeId = le::get16(raw.data() + pos);
    if (typeId == 0) break;
    if (pos + kTypeEntrySize > raw.size()) return std::nullopt;
    size_t count = le::get16(raw.data() + pos + 2);
    pos += kTypeEntrySize;
    // pos is within the block here, so the subtraction cannot wrap.
    if (count * kResourceEntrySize > raw.size() - pos) return std::nullopt;
    // Types identified by a name lack the high bit. They and unwanted types add nothing, but their
    // entries must still be stepped over to reach the next type.
    bool wanted = (typeId & kNeIntegerId) && isWantedType(typeId & ~kNeIntegerId);
    for (size_t i = 0; wanted && i < count; ++i) {
      const uint8_t* e = raw.data() + pos + i * kResourceEntrySize;
      // Offset and length are stored in units of 1 << shift: 0x0123 with shift 4 means byte
      // 0x1230.
      table.resources.push_back({static_cast<uint16_t>(typeId & ~kNeIntegerId), le::get16(e + 6),
                                 static_cast<uint64_t>(le::get16(e)) << shift,
                                 static_cast<uint64_t>(le::get16(e + 2)) << shift});
    }
    pos += count * kResourceEntrySize;
  }
  return table;
}

}  // namespace icon

#pragma once
// The resource table of an NE (16-bit Windows) executable: the parts the icon
// reader uses. The table lies between its own offset and the resident-name
// table's (both in the NE header), so it is read whole and walked in memory.
#include <cstdint>
#include <optional>
#include <vector>

#include "iconeditor/model/icon_file.h"

namespace icon {

inline constexpr uint16_t kNeTypeIcon = 3;
inline constexpr uint16_t kNeTypeIconGroup = 14;
inline constexpr uint16_t kNeTypeNameTable = 15;
inline constexpr uint16_t kNeIntegerId = 0x8000;  // set on integer type and resource IDs

struct NeResource {
  uint16_t type = 0;  // integer type without the high bit
  uint16_t id = 0;    // as stored: integer with the high bit, else a name offset in the table
  uint64_t fileOffset = 0;
  uint64_t length = 0;  // bytes
};

struct NeResourceTable {
  uint64_t tableOffset = 0;           // file offset of the table; resource names are relative to it
  std::vector<NeResource> resources;  // of the types 3, 14 and 15, in table order

  std::vector<NeResource> ofType(uint16_t type) const;
};

// Reads the MZ and NE headers and the resource table. None when the file is
// not an NE file, has no resources, or its table is damaged.
std::optional<NeResourceTable> ReadNeResourceTable(IconFile& file);

}  // namespace icon

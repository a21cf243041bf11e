/*
 * Loads a whole interpreter file, finds its one RuntimeBlock by the marker, checks the block's
 * fixed fields and derives the write offsets from the structure's member positions. The checks run
 * before any offset is handed out, so a caller gets either a complete layout or a reason in error.
 */
#include "packaging/block_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <vector>

#include "packaging/appended_script.h"
#include "packaging/elf_extent.h"
#include "packaging/runtime_block.h"

namespace packaging {
namespace {

// Returns the marker's offset, and only when a full RuntimeBlock fits between it and the end of
// the file, which the later copy relies on.
std::optional<size_t> uniqueBlock(const std::vector<uint8_t>& file, std::string& error) {
  const auto* begin = reinterpret_cast<const uint8_t*>(kBlockMarker);
  const auto* end = begin + sizeof kBlockMarker;
  std::optional<size_t> found;
  // The search resumes one byte behind each hit, so a second copy is found wherever it lies.
  for (auto at = file.begin(); (at = std::search(at, file.end(), begin, end)) != file.end(); ++at) {
    if (found) {
      error = "the block marker appears more than once";
      return {};
    }
    found = static_cast<size_t>(at - file.begin());
  }
  if (!found) error = "no block marker";
  else if (file.size() - *found < sizeof(RuntimeBlock)) error = "the block runs past the end of the file";
  else return found;
  return {};
}

// Returns the first fault as a string literal, which stays valid after the call, or null when the
// block is as expected.
const char* blockFault(const RuntimeBlock& b) {
  if (b.moduleNameLength != kModuleNameLength) return "the module-name length byte is not 5";
  if (b.identityLength != kIdentityLength) return "the identity length byte is not 47";
  if (std::memcmp(b.identity, kIdentityText, kIdentityLength) != 0) return "the identity text differs";
  if (b.reserved[0] || b.reserved[1]) return "the reserved word is not zero";
  if (b.runtimeFlag[0] || b.runtimeFlag[1]) return "the runtime-image flag is set";
  // The bytes 40, 0, 0, 0 are the number 40 as a little-endian 32-bit value.
  if (b.icon[0] != 40 || b.icon[1] || b.icon[2] || b.icon[3]) return "the icon image does not begin with biSize 40";
  return nullptr;
}

}  // namespace

std::optional<ImageLayout> readImageLayout(const std::string& path, std::string& error) {
  // Opened at the end so that tellg gives the size; -1 stands for a file that did not open. An
  // empty file passes the read and then fails for want of a marker.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  std::vector<uint8_t> file(size > 0 ? static_cast<size_t>(size) : 0);
  if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(file.data()), size)) {
    error = "cannot read " + path;
    return {};
  }
  const std::optional<size_t> at = uniqueBlock(file, error);
  if (!at) return {};
  RuntimeBlock block;
  // Copied out because the block can lie at any offset, with no regard to alignment.
  std::memcpy(&block, file.data() + *at, sizeof block);
  if (const char* fault = blockFault(block)) {
    error = fault;
    return {};
  }
  const std::optional<uint64_t> contentEnd = elfContentEnd(path);
  if (!contentEnd || *contentEnd != file.size()) {
    error = contentEnd ? "bytes follow the ELF content (a runtime image, or a damaged file)" : "not an ELF file";
    return {};
  }
  ImageLayout l;
  l.blockOffset = *at;
  l.moduleNameLengthOffset = *at + offsetof(RuntimeBlock, moduleNameLength);
  l.moduleNameOffset = *at + offsetof(RuntimeBlock, moduleName);
  l.identityOffset = *at + offsetof(RuntimeBlock, identity);
  l.reservedWordOffset = *at + offsetof(RuntimeBlock, reserved);
  l.styleByteOffset = *at + offsetof(RuntimeBlock, styleWord);
  l.styleHighByteOffset = l.styleByteOffset + 1;
  l.flagOffset = *at + offsetof(RuntimeBlock, runtimeFlag);
  l.flagWriteOffset = l.flagOffset + 1;
  l.iconOffset = *at + offsetof(RuntimeBlock, icon);
  l.iconWriteOffset = l.iconOffset + 4;
  l.iconWriteLength = kIconImageSize - 4;
  // The check above made the file size equal to the content end, so the marker and the search
  // start share one offset. For a file of 500000 bytes both are 500000 and the script starts at
  // 500019.
  l.markerOffset = file.size();
  l.scriptOffset = l.markerOffset + kMarkerLength;
  l.markerSearchStart = *contentEnd;
  return l;
}

}  // namespace packaging

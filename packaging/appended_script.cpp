/*
 * Finds the script in a runtime image by reading the file in blocks from a given offset and
 * testing each upper-case 'S' with isScriptMarker. The two output values count only when
 * locateAppendedScript returns true.
 */
#include "packaging/appended_script.h"

#include <cstdio>
#include <memory>

namespace packaging {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

// The caller must make sure that kMarkerLength bytes can be read at p.
bool isScriptMarker(const uint8_t* p) {
  // Lower case, so that the interpreter's own copy is never taken for a marker.
  static constexpr char kLower[] = "script starts here";
  if (p[0] != 'S') return false;
  for (uint32_t i = 1; i < kMarkerLength - 1; ++i) {
    uint8_t c = p[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<uint8_t>(c + 32);
    if (c != static_cast<uint8_t>(kLower[i])) return false;
  }
  return p[kMarkerLength - 1] == 0;
}

bool locateAppendedScript(const std::string& path, uint64_t searchStart, uint64_t& scriptOffset,
                          uint64_t& scriptLength) {
  std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  uint8_t block[kSearchBlock];
  uint64_t p = searchStart;
  for (;;) {
    if (std::fseek(f.get(), static_cast<long>(p), SEEK_SET) != 0) return false;
    size_t got = std::fread(block, 1, sizeof block, f.get());
    // A block reaching past the window ends the search unread, even if its first bytes still lie
    // inside.
    if (got == 0 || p + got > searchStart + kSearchWindow) return false;
    size_t c = 0;
    bool straddles = false;
    for (; c < got; ++c) {
      if (block[c] != 'S') continue;
      // With 1024 bytes read and an 'S' at 1010, the marker would end at 1029, so the next read
      // starts at that 'S'.
      if (c + kMarkerLength > got) {  // the next block begins at this candidate
        straddles = true;
        break;
      }
      if (isScriptMarker(block + c)) {
        scriptOffset = p + c + kMarkerLength;
        if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
        long end = std::ftell(f.get());
        if (end < 0 || static_cast<uint64_t>(end) < scriptOffset) return false;
        scriptLength = static_cast<uint64_t>(end) - scriptOffset;
        return true;
      }
    }
    if (straddles) {
      // Going on would add 0 to p and read the same bytes forever.
      if (c == 0) return false;  // a short last block: the marker cannot fit
      p += c;
    } else {
      p += got;
    }
  }
}

}  // namespace packaging

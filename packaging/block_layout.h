#pragma once
// Where the runtime-image fields lie in one linked interpreter file: found
// from the block's marker, checked, and turned into the offsets the runtime
// maker and the stamping tool write at. The build step writes these into the
// tools' build constants; the consistency tests recompute them.
#include <cstdint>
#include <optional>
#include <string>

namespace packaging {

struct ImageLayout {
  uint64_t blockOffset = 0;
  uint64_t moduleNameLengthOffset = 0;  // the length byte (5), never written
  uint64_t moduleNameOffset = 0;        // five characters
  uint64_t identityOffset = 0;          // 47 characters
  uint64_t reservedWordOffset = 0;      // two zero bytes
  uint64_t styleByteOffset = 0;         // low byte of the window-style word
  uint64_t styleHighByteOffset = 0;     // 0x80 (WS_POPUP) or 0
  uint64_t flagOffset = 0;              // the runtime-image flag word
  uint64_t flagWriteOffset = 0;         // its high byte, then the byte after it
  uint64_t iconOffset = 0;              // the 744-byte icon image
  uint64_t iconWriteOffset = 0;         // behind its biSize field
  uint64_t iconWriteLength = 0;         // 740
  uint64_t markerOffset = 0;            // the template's size: where its content ends
  uint64_t scriptOffset = 0;            // marker offset + 19
  uint64_t markerSearchStart = 0;       // where the interpreter starts looking
};

// Reads the interpreter file at path. None, with the reason in error, unless
// it holds exactly one block, its block is as built (lengths, identity text,
// zero reserved word and flag, icon header) and its ELF content ends at its
// file end (nothing appended: a template, not a runtime image).
std::optional<ImageLayout> readImageLayout(const std::string& path, std::string& error);

}  // namespace packaging

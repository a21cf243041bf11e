/*
 * Computes the furthest file byte that an ELF file's header, tables, segments and sections reach.
 * elfContentEnd opens the file and contentEnd raises one running maximum as it walks the tables;
 * any read or range that does not fit gives none. Fields are fetched by position from a
 * ClassLayout, so the same code serves 32-bit and 64-bit files.
 */
#include "packaging/elf_extent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/little_endian.h"

namespace packaging {
namespace {

// The few ELF header facts we need, for both classes.
constexpr uint8_t kElfClass32 = 1, kElfClass64 = 2, kElfDataLittle = 1;
constexpr uint32_t kSectionNoBits = 8;      // SHT_NOBITS: occupies no file bytes
// Entry sizes are two-byte fields, so with this limit count * entrySize stays below 2^32 and
// cannot overflow in tableEnd.
constexpr uint32_t kMaxTableEntries = 1u << 16;

using base::le::get;

// Borrows the descriptor; elfContentEnd opens and closes it.
class ElfReader {
 public:
  ElfReader(int fd, uint64_t size) : fd_(fd), size_(size) {}

  bool read(uint64_t offset, size_t length, std::vector<uint8_t>& out) const {
    // Written as a subtraction because offset + length could wrap around for values taken from the
    // file.
    if (offset > size_ || length > size_ - offset) return false;
    out.resize(length);
    size_t done = 0;
    // pread may return fewer bytes than asked for. Zero means the file ended early, for instance
    // because it shrank after its size was taken, and counts as failure.
    while (done < length) {
      ssize_t n = pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  uint64_t size() const { return size_; }

 private:
  int fd_;
  uint64_t size_;
};

// Field positions of the file header and of one table entry.
struct ClassLayout {
  // word is the width in bytes of the fields that hold offsets and sizes. The two tables below are
  // filled by position, so members must not be reordered without them.
  size_t headerSize, word;
  size_t phoff, shoff, phentsize, phnum, shentsize, shnum;
  size_t phOffset, phFilesz;                // in a program header
  size_t shType, shOffset, shSize;          // in a section header
};
constexpr ClassLayout kLayout32{52, 4, 28, 32, 42, 44, 46, 48, 4, 16, 4, 16, 20};
constexpr ClassLayout kLayout64{64, 8, 32, 40, 54, 56, 58, 60, 8, 32, 4, 24, 32};

// An empty table is accepted whatever its offset says, and leaves end as it was.
bool tableEnd(uint64_t offset, uint64_t count, uint64_t entrySize, uint64_t size, uint64_t& end) {
  if (count == 0) return true;
  if (entrySize == 0 || count > kMaxTableEntries || offset > size || count * entrySize > size - offset) return false;
  end = std::max(end, offset + count * entrySize);
  return true;
}

std::optional<uint64_t> contentEnd(const ElfReader& file) {
  std::vector<uint8_t> h;
  // The first 16 bytes tell the class, and the class tells how long the full header is, hence two
  // reads.
  if (!file.read(0, 16, h) || std::memcmp(h.data(), "\x7f" "ELF", 4) != 0 || h[5] != kElfDataLittle) return {};
  const ClassLayout* l = h[4] == kElfClass64 ? &kLayout64 : h[4] == kElfClass32 ? &kLayout32 : nullptr;
  if (!l || !file.read(0, l->headerSize, h)) return {};
  const uint64_t phoff = get(&h[l->phoff], l->word), shoff = get(&h[l->shoff], l->word);
  const uint64_t phentsize = get(&h[l->phentsize], 2), phnum = get(&h[l->phnum], 2);
  const uint64_t shentsize = get(&h[l->shentsize], 2);
  uint64_t shnum = get(&h[l->shnum], 2);
  uint64_t end = l->headerSize;
  std::vector<uint8_t> entry;
  if (shnum == 0 && shoff != 0) {  // many sections: the count stands in section 0
    if (!file.read(shoff, static_cast<size_t>(l->shSize + l->word), entry)) return {};
    shnum = get(&entry[l->shSize], l->word);
  }
  if (!tableEnd(phoff, phnum, phentsize, file.size(), end) || !tableEnd(shoff, shnum, shentsize, file.size(), end))
    return {};
  // Entries shorter than their last used field would make get read beyond the entry buffer. In a
  // 64-bit file a program header needs at least 32 + 8 = 40 bytes. A size of 0 gets here only with
  // an empty table.
  if (phentsize && phentsize < l->phFilesz + l->word) return {};
  if (shentsize && shentsize < l->shSize + l->word) return {};
  const auto reach = [&](uint64_t offset, uint64_t length) {
    if (offset > file.size() || length > file.size() - offset) return false;
    end = std::max(end, offset + length);
    return true;
  };
  for (uint64_t i = 0; i < phnum; ++i) {
    if (!file.read(phoff + i * phentsize, static_cast<size_t>(phentsize), entry)) return {};
    if (!reach(get(&entry[l->phOffset], l->word), get(&entry[l->phFilesz], l->word))) return {};
  }
  for (uint64_t i = 0; i < shnum; ++i) {
    if (!file.read(shoff + i * shentsize, static_cast<size_t>(shentsize), entry)) return {};
    // Such a section still states a size, which may reach beyond the file's end and would make
    // reach fail.
    if (get(&entry[l->shType], 4) == kSectionNoBits) continue;
    if (!reach(get(&entry[l->shOffset], l->word), get(&entry[l->shSize], l->word))) return {};
  }
  return end;
}

}  // namespace

std::optional<uint64_t> elfContentEnd(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  std::optional<uint64_t> end;
  // Size and positioned reads are dependable for regular files, so pipes and devices give none.
  // The descriptor is closed on either outcome.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) end = contentEnd(ElfReader(fd, static_cast<uint64_t>(st.st_size)));
  close(fd);
  return end;
}

}  // namespace packaging

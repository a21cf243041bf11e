#include "interpreter/commands/bitmap_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <vector>

#include "dosfs/dosfs.h"

namespace interp {
namespace {

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// Larger files are no pictures a script could mean.
constexpr off_t kMaxFile = off_t{512} << 20;

// Only regular files: a FIFO or a device named as a bitmap must not block
// the script or read without end.
bool readWholeFile(const std::string& hostPath, std::vector<uint8_t>& out) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFile;
  if (ok) {
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (ok && got < out.size()) {
      ssize_t n = read(fd, out.data() + got, out.size() - got);
      if (n <= 0) ok = false;
      else got += static_cast<size_t>(n);
    }
  }
  close(fd);
  return ok;
}

uint64_t imageBytes(const gdi::Dib& dib) {
  return static_cast<uint64_t>(dib.width()) * static_cast<uint64_t>(dib.height()) * sizeof(uint32_t) +
         dib.palette.size() * sizeof(gdi::ColorRef);
}

}  // namespace

Msg BitmapCache::load(Entry& e) {
  ++diskReads_;
  auto host = dosfs::fs().toHost(e.name);
  std::vector<uint8_t> file;
  if (!host || !readWholeFile(*host, file)) return Msg::CannotReadBitmap;
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return Msg::InvalidBitmap;
  // A file that says "BM" but cannot be decoded stays in the cache without a
  // picture: drawing it draws nothing, as a draw whose result nobody looks
  // at did. The decoder checks every field before it reads a pixel.
  auto dib = std::make_unique<gdi::Dib>();
  if (gdi::decodeBmp(file, *dib).ok()) {
    e.bytes = imageBytes(*dib);
    e.dib = std::move(dib);
  }
  e.loaded = true;
  e.loadedAt = ++loads_;
  return Msg::None;
}

Msg BitmapCache::loadOrEmpty(Entry& e) {
  Msg failure;
  try {
    failure = load(e);
  } catch (const std::bad_alloc&) {
    failure = Msg::NotEnoughMemory;
  }
  if (failure != Msg::None) {
    e = Entry{};
    return failure;
  }
  keepWithinBudget(e);
  return Msg::None;
}

uint64_t BitmapCache::heldBytes() const {
  uint64_t total = 0;
  for (const Entry& e : entries_)
    if (e.dib) total += e.bytes;
  return total;
}

void BitmapCache::keepWithinBudget(const Entry& keep) {
  uint64_t total = heldBytes();
  while (total > budget_) {
    Entry* oldest = nullptr;
    for (Entry& e : entries_)
      if (e.dib && &e != &keep && (!oldest || e.loadedAt < oldest->loadedAt)) oldest = &e;
    if (!oldest) return;  // the image just drawn stays, however large
    total -= oldest->bytes;
    oldest->dib.reset();
    oldest->loaded = false;
  }
}

const gdi::Dib* BitmapCache::get(const std::string& name, Msg& failure) {
  failure = Msg::None;
  for (Entry& e : entries_) {
    if (!e.used || !sameName(e.name, name)) continue;
    if (!e.loaded) failure = loadOrEmpty(e);  // discarded: read again into the same entry
    return e.dib.get();
  }
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % kEntries;
  e = Entry{};
  e.name = name;
  e.used = true;
  failure = loadOrEmpty(e);
  return e.dib.get();
}

}  // namespace interp

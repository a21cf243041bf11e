#include "interpreter/commands/bitmap_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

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

}  // namespace

Msg BitmapCache::load(Entry& e) {
  ++diskReads_;
  auto host = dosfs::fs().toHost(e.name);
  if (!host || !readWholeFile(*host, e.file)) return Msg::CannotReadBitmap;
  if (e.file.size() < 2 || e.file[0] != 'B' || e.file[1] != 'M') return Msg::InvalidBitmap;
  // A file that says "BM" but cannot be decoded stays in the cache without a
  // picture: drawing it draws nothing, as a draw whose result nobody looks
  // at did. The decoder checks every field before it reads a pixel.
  auto dib = std::make_unique<gdi::Dib>();
  if (gdi::decodeBmp(e.file, *dib).ok()) e.dib = std::move(dib);
  e.loaded = true;
  return Msg::None;
}

const gdi::Dib* BitmapCache::get(const std::string& name, Msg& failure) {
  failure = Msg::None;
  for (Entry& e : entries_)
    if (e.loaded && sameName(e.name, name)) return e.dib.get();
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % kEntries;
  e = Entry{name, {}, nullptr, false};
  failure = load(e);
  if (failure != Msg::None) {
    e = Entry{};
    return nullptr;
  }
  return e.dib.get();
}

}  // namespace interp

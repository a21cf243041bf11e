#pragma once
// The bitmap cache: 50 file images, looked up by name without regard to the
// case of a to z, replaced first in, first out (a hit changes no order). A
// file once read is not read again while its entry holds it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi/bmp.h"
#include "interpreter/core/messages.h"

namespace interp {

class BitmapCache {
 public:
  static constexpr size_t kEntries = 50;

  // The decoded bitmap of a file, read from disk only on a miss. On failure
  // the entry is left empty and the message says why; nullptr without a
  // failure is a file that says "BM" but cannot be decoded (nothing to draw).
  const gdi::Dib* get(const std::string& name, Msg& failure);

  // How many times a file was read from disk (tests check the cache with it).
  uint64_t diskReads() const { return diskReads_; }

 private:
  struct Entry {
    std::string name;  // as the script gave it
    std::vector<uint8_t> file;  // the whole file as read
    std::unique_ptr<gdi::Dib> dib;  // none when the file could not be decoded
    bool loaded = false;
  };
  Msg load(Entry& e);

  std::array<Entry, kEntries> entries_;
  size_t next_ = 0;  // the entry the next newly loaded file takes
  uint64_t diskReads_ = 0;
};

}  // namespace interp

#pragma once
// The bitmap cache: 50 file images, looked up by name without regard to the
// case of a to z, replaced first in, first out (a hit changes no order). A
// file once read is not read again while its entry holds it.
//
// The images together stay within a byte budget: past it the oldest loaded
// are discarded, as Windows discarded their blocks when memory ran short.
// A discarded entry keeps its name and place and reads its file again when
// it is next drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gdi/bmp.h"
#include "interpreter/core/messages.h"

namespace interp {

class BitmapCache {
 public:
  static constexpr size_t kEntries = 50;
  static constexpr uint64_t kDefaultBudget = uint64_t{128} << 20;  // bytes of decoded images

  explicit BitmapCache(uint64_t budget = kDefaultBudget) : budget_(budget) {}

  // The decoded bitmap of a file, read from disk only on a miss. On failure
  // the entry is left empty and the message says why; nullptr without a
  // failure is a file that says "BM" but cannot be decoded (nothing to draw).
  // What it returns stays valid until the next call.
  const gdi::Dib* get(const std::string& name, Msg& failure);

  // How many times a file was read from disk (tests check the cache with it).
  uint64_t diskReads() const { return diskReads_; }
  // Bytes the images held now take.
  uint64_t heldBytes() const;

 private:
  struct Entry {
    std::string name;  // as the script gave it
    bool used = false;    // holds a name, its image loaded or discarded
    bool loaded = false;  // read: dib is the picture, none when it could not be decoded
    std::unique_ptr<gdi::Dib> dib;
    uint64_t bytes = 0;
    uint64_t loadedAt = 0;  // order of loading, for discarding the oldest
  };
  Msg load(Entry& e);
  Msg loadOrEmpty(Entry& e);
  void keepWithinBudget(const Entry& keep);

  std::array<Entry, kEntries> entries_;
  size_t next_ = 0;  // the entry the next newly loaded file takes
  uint64_t budget_;
  uint64_t loads_ = 0;
  uint64_t diskReads_ = 0;
};

}  // namespace interp

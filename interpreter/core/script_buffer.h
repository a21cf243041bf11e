#pragma once
// The script buffer: a carriage return (so a label on the first line stands
// after a line end), the script's bytes, the end-of-text mark, and a guard
// byte no scan ever reaches. Every script reference is a position in it.
//
// The text changes in one way only: a literal's closing quote becomes a zero
// byte when the literal is read. The label pass does that to every literal
// outside comments; a later reading can still pair quotes otherwise (a false
// IF may go on inside a literal that spans lines), and the watcher hears of
// each such change, so that nothing read from the old text is used again.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "interpreter/core/failure.h"

namespace interp {

enum : uint8_t { kCR = 13, kLF = 10, kEOT = 26 };

class TextWatcher {
 public:
  virtual void textChanged() = 0;

 protected:
  ~TextWatcher() = default;
};

class ScriptBuffer {
 public:
  void assign(std::string_view script) {
    bytes_.assign(script.size() + 3, 0);
    bytes_[0] = kCR;
    for (size_t i = 0; i < script.size(); ++i) bytes_[i + 1] = static_cast<uint8_t>(script[i]);
    bytes_[script.size() + 1] = kEOT;
  }
  bool empty() const { return bytes_.empty(); }
  uint8_t* bytes() { return bytes_.data(); }
  const uint8_t* bytes() const { return bytes_.data(); }
  // Positions 0 (the carriage return) to the end-of-text mark.
  size_t size() const { return bytes_.empty() ? 0 : bytes_.size() - 1; }
  Pos endOfText() const { return bytes_.size() - 2; }

  // The first position of each line, in order: a line ends at a line feed,
  // or at a carriage return no line feed follows.
  std::vector<Pos> lineStarts() const {
    std::vector<Pos> starts{1};
    for (Pos p = 1; p < endOfText(); ++p)
      if (bytes_[p] == kLF || (bytes_[p] == kCR && bytes_[p + 1] != kLF)) starts.push_back(p + 1);
    return starts;
  }

  // From now on a closing quote that becomes a zero byte is told to `w`.
  void watch(TextWatcher* w) { watcher_ = w; }
  void closeLiteral(Pos quote) {
    bytes_[quote] = 0;
    if (watcher_) watcher_->textChanged();
  }

 private:
  std::vector<uint8_t> bytes_;
  TextWatcher* watcher_ = nullptr;
};

// The 1-based line that holds p, by the starts of lines.
inline size_t lineOf(const std::vector<Pos>& lineStarts, Pos p) {
  return static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), p) - lineStarts.begin());
}

}  // namespace interp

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

}  // namespace interp

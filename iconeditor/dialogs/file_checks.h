#pragma once
// What the editor may do with a file before it reads or writes it, and the
// messages that go with it. Directory and name are model paths.
#include <initializer_list>
#include <string_view>

#include "iconeditor/model/ui.h"

namespace icon {

enum class Access {
  Read,
  Write,      // read and write; on a missing file: it can be made
  Exists,
  Append,     // in CheckFile's answer: the user chose to append
  Cancelled,  // in CheckFile's answer: the user cancelled
};

class AccessSet {
 public:
  constexpr AccessSet() = default;
  constexpr AccessSet(std::initializer_list<Access> flags) {
    for (Access a : flags) add(a);
  }
  constexpr bool has(Access a) const { return (bits_ & bit(a)) != 0; }
  constexpr void add(Access a) { bits_ |= bit(a); }
  friend constexpr bool operator==(AccessSet, AccessSet) = default;

 private:
  static constexpr unsigned bit(Access a) { return 1u << static_cast<unsigned>(a); }
  unsigned bits_ = 0;
};

// An existing file: Exists, plus Read when it opens for reading and Write
// when it opens for reading and writing (something other than a regular
// file: Exists alone). A missing file: Read and Write when it can be made (it
// is made to find out and removed again), else nothing.
AccessSet FileAccess(std::string_view directory, std::string_view name);

// FileAccess with its messages (caption "File Check"): `required` has Exists
// and the file is missing; Write and it cannot be written; Append and it
// exists, which asks whether to append (Yes adds Append to the answer,
// Cancel adds Cancelled).
AccessSet CheckFile(Ui& window, std::string_view directory, std::string_view name, AccessSet required);

}  // namespace icon

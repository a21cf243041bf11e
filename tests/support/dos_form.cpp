/*
 * Converts byte by byte without making the path absolute first: a/b gives C:A\B.
 */
#include "tests/support/dos_form.h"

#include <cctype>

namespace tavix_test {

std::string dosFormUpper(const std::string& hostPath) {
  std::string dos = "C:";
  for (char c : hostPath) dos += c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return dos;
}

}  // namespace tavix_test

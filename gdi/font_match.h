#pragma once
// Finding the font file for a requested face through fontconfig.
#include <string>

#include "gdi/font.h"

namespace gdi {

struct MatchedFace {
  std::string path;
  int index = 0;
  std::string family;   // the family name of the file picked
  bool bold = false;    // the file itself is bold (no emboldening needed)
  bool italic = false;  // the file itself is italic or oblique
};

// The best file for the face, weight and slant; a missing face falls back
// to what fontconfig substitutes. False only when there is no font at all.
bool matchFace(const LogFont& request, MatchedFace& out, std::string* error);

}  // namespace gdi

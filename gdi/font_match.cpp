/*
 * Turns a requested face into a font file by building a fontconfig pattern, letting fontconfig
 * complete it and reading the best match back. The result also tells whether the file is itself
 * bold or slanted, which decides if the caller has to simulate either. Both patterns are destroyed
 * here, so the values are copied out first.
 */
#include "gdi/font_match.h"

#include <fontconfig/fontconfig.h>

namespace gdi {

namespace {

bool fontconfigReady() {
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

std::string stringOf(FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
  // The string belongs to the pattern, so it is returned as a copy that outlives it.
  return reinterpret_cast<const char*>(value);
}

int intOf(FcPattern* p, const char* object, int fallback) {
  int value = 0;
  return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : fallback;
}

}  // namespace

bool matchFace(const LogFont& request, MatchedFace& out, std::string* error) {
  if (!fontconfigReady()) {
    if (error) *error = "fontconfig cannot start";
    return false;
  }
  FcPattern* pattern = FcPatternCreate();
  if (!request.faceName.empty())
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.faceName.c_str()));
  const int weight = request.weight <= 0 ? FW_NORMAL : request.weight;
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Outline fonts scale to any CreateFont size; bitmap faces do not.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // The configured substitutions and then the defaults must be applied before FcFontMatch, which
  // expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) {
    if (error) *error = "no font matches \"" + request.faceName + "\"";
    return false;
  }
  out.path = stringOf(match, FC_FILE);
  out.index = intOf(match, FC_INDEX, 0);
  out.family = stringOf(match, FC_FAMILY);
  // Demi-bold and heavier count as bold; a file without a weight is taken as regular.
  out.bold = intOf(match, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
  out.italic = intOf(match, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  FcPatternDestroy(match);
  if (out.path.empty()) {
    if (error) *error = "no font file for \"" + request.faceName + "\"";
    return false;
  }
  return true;
}

}  // namespace gdi

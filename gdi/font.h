#pragma once
// Fonts made the way CreateFont makes them: the face is matched through
// fontconfig, the glyphs come from FreeType, rendered without antialiasing
// and cached per font.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/types.h"

namespace gdi {

constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;
constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t SYMBOL_CHARSET = 2;
constexpr uint8_t OEM_CHARSET = 255;

struct LogFont {
  // > 0: cell height (ascent + descent); < 0: character (em) height; 0: a default size.
  int32_t height = 0;
  // Average character width; 0 keeps the face's own aspect.
  int32_t width = 0;
  int32_t weight = FW_NORMAL;  // 0 counts as FW_NORMAL
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  uint8_t charSet = ANSI_CHARSET;
  std::string faceName;
};

struct TextMetrics {
  int32_t height = 0, ascent = 0, descent = 0;
  int32_t internalLeading = 0, externalLeading = 0;
  int32_t aveCharWidth = 0, maxCharWidth = 0;
  int32_t weight = FW_NORMAL;
  int32_t overhang = 0;  // extra width of simulated bold
  bool italic = false, underlined = false, struckOut = false;
  uint8_t charSet = ANSI_CHARSET;
};

// One rendered character: a 1-bit image, high bit leftmost.
struct Glyph {
  int32_t left = 0;  // from the pen position to the image's first column
  int32_t top = 0;   // from the baseline up to the image's first row
  int32_t width = 0, rows = 0, pitch = 0;
  int32_t advance = 0;
  std::vector<uint8_t> bits;
};

class Font {
 public:
  // Null (with a reason) only when no font at all can be loaded.
  static std::shared_ptr<const Font> create(const LogFont& request, std::string* error = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The family name of the face really used ("Liberation Sans" for "Arial").
  const std::string& faceName() const;
  const std::string& filePath() const;
  const LogFont& request() const;
  const TextMetrics& metrics() const;

  // Text is Windows-1252 bytes.
  const Glyph& glyph(unsigned char byte) const;
  Size textExtent(std::string_view text) const;
  // Rows of the underline and strike-out bar, relative to the baseline
  // (positive is below), and their thickness.
  int32_t underlineOffset() const;
  int32_t strikeOutOffset() const;
  int32_t lineThickness() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace gdi

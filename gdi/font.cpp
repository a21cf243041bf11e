// Fonts through FreeType: CreateFont's sizes mapped onto the face's own
// Windows metrics, glyphs rendered one bit deep and cached per byte.
#include "gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/cp1252.h"
#include "gdi/font_match.h"

namespace gdi {

namespace {

// A script can ask for any 16-bit size; glyphs beyond this many pixels would
// only cost memory.
constexpr int32_t kMaxPixelSize = 2048;
// The cell height of a font asked for with height 0.
constexpr int32_t kDefaultCellHeight = 16;

// One FreeType library serves all fonts. If it cannot start, the null is remembered and create()
// reports the error on each call.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// The face's vertical design metrics as Windows reads them.
struct DesignMetrics {
  // All values are in font units, with both descents counted as positive distances below the
  // baseline.
  long unitsPerEm = 0, ascent = 0, descent = 0, lineGap = 0, hheaAscent = 0, hheaDescent = 0;
  long averageWidth = 0, strikeOutPosition = 0;
};

DesignMetrics designMetrics(FT_Face face) {
  DesignMetrics m;
  m.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
  m.hheaAscent = face->ascender;
  // FreeType gives the descender as a negative number below the baseline, so the sign is turned.
  m.hheaDescent = -face->descender;
  m.lineGap = face->height - (face->ascender - face->descender);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks an absent OS/2 table with version 0xFFFF. Without usable Windows values the
  // face's general ascender and descender stand in, and averageWidth stays 0, which create()
  // treats as unknown.
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    m.ascent = os2->usWinAscent;
    m.descent = os2->usWinDescent;
    m.averageWidth = os2->xAvgCharWidth;
    m.strikeOutPosition = os2->yStrikeoutPosition;
  } else {
    m.ascent = m.hheaAscent;
    m.descent = m.hheaDescent;
  }
  // create() divides by ascent + descent, so the sum must be positive; an em of 1000 units falls
  // back to 800 and 200.
  if (m.ascent + m.descent <= 0) m.ascent = m.unitsPerEm * 4 / 5, m.descent = m.unitsPerEm / 5;
  if (m.strikeOutPosition <= 0) m.strikeOutPosition = m.ascent / 3;
  return m;
}

}  // namespace

struct Font::Impl {
  LogFont request;
  std::string family, path;
  FT_Face face = nullptr;
  bool symbolMap = false;
  bool emboldens = false, slants = false;
  TextMetrics metrics;
  int32_t underlineOffset = 0, strikeOutOffset = 0, thickness = 1;
  // The cache is mutable because the const glyph() fills it on demand.
  mutable std::array<std::optional<Glyph>, 256> glyphs;

  ~Impl() {
    // The face is null when create() gives up before or while opening the file.
    if (face) FT_Done_Face(face);
  }

  Glyph render(unsigned char byte) const;
};

Glyph Font::Impl::render(unsigned char byte) const {
  Glyph g;
  FT_UInt index = 0;
  // Symbol fonts keep their characters at 0xF000 plus the byte, so 0x41 is looked up as 0xF041.
  // Index 0 means not found and leads to the ordinary Unicode lookup.
  if (symbolMap) index = FT_Get_Char_Index(face, 0xF000 + byte);
  if (!index) index = FT_Get_Char_Index(face, base::cp1252ToUnicode(byte));
  FT_Int32 flags = FT_LOAD_TARGET_MONO;
  // Slanting works on outlines, so embedded bitmaps must not be loaded for such a font.
  if (slants) flags |= FT_LOAD_NO_BITMAP;
  // A glyph that fails to load is replaced by glyph 0, the face's missing-character shape. If that
  // fails too, the result is empty with no advance.
  if (FT_Load_Glyph(face, index, flags) != 0 && FT_Load_Glyph(face, 0, flags) != 0) return g;
  FT_GlyphSlot slot = face->glyph;
  if (slants) FT_GlyphSlot_Oblique(slot);
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
  const FT_Bitmap& bm = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  // Advances are in 1/64 pixel, and adding 32 rounds to the nearest: 672 (10.5 pixels) becomes 704
  // >> 6 = 11.
  g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
  g.width = static_cast<int32_t>(bm.width);
  g.rows = static_cast<int32_t>(bm.rows);
  // A blank such as the space has no image but must still move the pen, by one pixel more when
  // bold is simulated.
  if (bm.pixel_mode != FT_PIXEL_MODE_MONO || g.width <= 0 || g.rows <= 0) {
    g.width = g.rows = 0;
    if (emboldens) ++g.advance;
    return g;
  }
  // Simulated bold smears each row one pixel to the right, as GDI does.
  const int32_t extra = emboldens ? 1 : 0;
  g.width += extra;
  // Rows are padded to whole bytes, and the width already includes the bold column: 9 columns take
  // 2 bytes.
  g.pitch = (g.width + 7) / 8;
  g.bits.assign(static_cast<size_t>(g.pitch) * g.rows, 0);
  const int srcPitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
  for (int32_t r = 0; r < g.rows; ++r) {
    // A negative pitch means the source rows are stored bottom-up, so they are read from the last
    // one back; the cached image is top-down either way.
    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(bm.pitch < 0 ? g.rows - 1 - r : r) * srcPitch;
    uint8_t* dst = g.bits.data() + static_cast<size_t>(r) * g.pitch;
    for (int32_t c = 0; c < static_cast<int32_t>(bm.width); ++c) {
      if (!((src[c >> 3] >> (7 - (c & 7))) & 1)) continue;
      // Each set pixel also sets its right neighbour when emboldening. OR lets neighbouring smears
      // overlap.
      for (int32_t k = 0; k <= extra; ++k) dst[(c + k) >> 3] |= static_cast<uint8_t>(0x80 >> ((c + k) & 7));
    }
  }
  g.advance += extra;
  return g;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::create(const LogFont& request, std::string* error) {
  FT_Library lib = library();
  if (!lib) {
    if (error) *error = "FreeType cannot start";
    return nullptr;
  }
  MatchedFace matched;
  if (!matchFace(request, matched, error)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->request = request;
  impl->family = matched.family;
  impl->path = matched.path;
  if (FT_New_Face(lib, matched.path.c_str(), matched.index, &impl->face) != 0) {
    impl->face = nullptr;
    if (error) *error = "cannot open font file " + matched.path;
    return nullptr;
  }
  FT_Face face = impl->face;
  if (impl->family.empty() && face->family_name) impl->family = face->family_name;
  // The symbol lookup is used only if the face really has a symbol charmap; otherwise Unicode is
  // selected.
  if (request.charSet == SYMBOL_CHARSET && FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0) {
    impl->symbolMap = true;
  } else {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  }
  const int32_t weight = request.weight <= 0 ? FW_NORMAL : request.weight;
  // Bold is simulated from weight 600 up, and only when the matched file is not bold itself.
  impl->emboldens = weight >= 600 && !matched.bold;
  impl->slants = request.italic && !matched.italic && FT_IS_SCALABLE(face);

  // CreateFont sizes: a positive height is the cell (Windows ascent plus
  // descent), a negative one the em; a width is the average character width.
  // The scale may be fractional, as the TrueType rasterizer allows.
  const DesignMetrics d = designMetrics(face);
  const double cell = static_cast<double>(d.ascent + d.descent);
  int32_t height = request.height == 0 ? kDefaultCellHeight : request.height;
  height = std::clamp(height, -kMaxPixelSize, kMaxPixelSize);
  // With an em of 1000, ascent 900 and descent 300, height 24 gives 24 / 1200 = 0.02 pixels per
  // unit and a 20-pixel em; height -24 gives 0.024 and a 24-pixel em.
  const double yScale = height > 0 ? height / cell : -static_cast<double>(height) / d.unitsPerEm;
  const double ppem = yScale * d.unitsPerEm;
  const int32_t width = std::min(std::abs(request.width), kMaxPixelSize);
  const double xScale = (width > 0 && d.averageWidth > 0) ? static_cast<double>(width) / d.averageWidth : yScale;
  const double xppem = xScale * d.unitsPerEm;
  // FreeType takes sizes in 1/64 pixel here and reads 0 as "same as the other axis", so the value
  // is kept at 1 or more.
  auto to26Dot6 = [](double v) { return std::max<FT_F26Dot6>(1, std::lround(v * 64)); };
  if (FT_IS_SCALABLE(face)) {
    // At 72 dpi one point is one pixel, so pixel sizes can be passed as they are.
    FT_Set_Char_Size(face, to26Dot6(xppem), to26Dot6(ppem), 72, 72);
  } else if (face->num_fixed_sizes > 0) {
    FT_Select_Size(face, 0);
  }
  auto rows = [&](long units) { return static_cast<int32_t>(std::lround(units * yScale)); };

  TextMetrics& tm = impl->metrics;
  tm.ascent = rows(d.ascent);
  // For a cell height the descent is the remainder, so the total is exactly what was asked for.
  // Rounding both parts could miss it: 7.5 + 7.5 would become 8 + 8 = 16 instead of 15.
  tm.descent = height > 0 ? height - tm.ascent : rows(d.descent);
  tm.height = tm.ascent + tm.descent;
  tm.internalLeading = std::max<int32_t>(tm.height - static_cast<int32_t>(std::lround(ppem)), 0);
  const long hheaCell = d.hheaAscent + d.hheaDescent;
  // The line gap is reduced by what the Windows cell already adds over the face's own: gap 100
  // with cells of 1200 and 1150 leaves 50 units.
  tm.externalLeading = std::max<int32_t>(rows(d.lineGap - (d.ascent + d.descent - hheaCell)), 0);
  tm.aveCharWidth = d.averageWidth > 0 ? static_cast<int32_t>(std::lround(d.averageWidth * xScale)) : 0;
  tm.maxCharWidth = static_cast<int32_t>(std::lround(face->max_advance_width * xScale));
  tm.weight = impl->emboldens ? FW_BOLD : weight;
  tm.italic = request.italic;
  tm.underlined = request.underline;
  tm.struckOut = request.strikeOut;
  tm.charSet = request.charSet;

  impl->thickness = std::max(1, rows(face->underline_thickness));
  // FreeType's position is negative below the baseline, while this offset is positive there. The
  // clamp keeps the bar at least one row below the baseline and, where the descent allows, inside
  // the cell.
  impl->underlineOffset = std::clamp(rows(-face->underline_position), 1, std::max(tm.descent - 1, 1));
  impl->strikeOutOffset = -std::max(1, rows(d.strikeOutPosition));

  std::shared_ptr<Font> font(new Font(std::move(impl)));
  // A face without a stated average width is measured by its 'x'. This has to wait until the size
  // is set and the Font exists, because glyph() renders at the current size.
  if (font->impl_->metrics.aveCharWidth == 0) font->impl_->metrics.aveCharWidth = font->glyph('x').advance;
  if (font->impl_->emboldens) ++font->impl_->metrics.aveCharWidth, ++font->impl_->metrics.maxCharWidth;
  return font;
}

const std::string& Font::faceName() const { return impl_->family; }
const std::string& Font::filePath() const { return impl_->path; }
const LogFont& Font::request() const { return impl_->request; }
const TextMetrics& Font::metrics() const { return impl_->metrics; }
int32_t Font::underlineOffset() const { return impl_->underlineOffset; }
int32_t Font::strikeOutOffset() const { return impl_->strikeOutOffset; }
int32_t Font::lineThickness() const { return impl_->thickness; }

// Each byte is rendered at its first use, and an empty result is cached too. The reference stays
// valid as long as the font, since the array never moves its elements.
const Glyph& Font::glyph(unsigned char byte) const {
  std::optional<Glyph>& slot = impl_->glyphs[byte];
  if (!slot) slot = impl_->render(byte);
  return *slot;
}

Size Font::textExtent(std::string_view text) const {
  int64_t width = 0;
  // Reading the bytes as unsigned keeps those from 0x80 up as valid cache indexes. The sum is
  // 64-bit and capped on return; empty text has width 0 but still the font's height.
  for (unsigned char c : text) width += glyph(c).advance;
  return {static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), impl_->metrics.height};
}

}  // namespace gdi

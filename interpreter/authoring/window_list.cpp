/*
 * Writes top-level windows as text, either as a table of one list or as lines telling how a second
 * list differs from a first. Both forms build on the same pieces: titleLiteral for the caption,
 * pixelCorners and metricCorners for the place, and program for the owner. Captions come in as
 * Windows-1252 and leave as UTF-8, so columns are measured in characters rather than bytes.
 */
#include "interpreter/authoring/window_list.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/cp1252.h"
#include "base/terminal_text.h"

namespace authoring {
namespace {

using platform::TopLevelWindow;

constexpr size_t kTitleColumn = 36;  // titles longer than this push the row on

// The METRIC coordinate a script writes for a pixel position: the least
// one that converts to it (millimetres convert to pixels rounded down, so
// rounding down here would land a pixel or two short).
int toMillimetres(int pixels, int size, int resolution) {
  // Rounds up by adding resolution - 1. With 300 mm over 800 pixels, pixel 2 gives (600 + 799) /
  // 800 = 1, and 1 mm converts back to 2; rounding down would give 0. Positions before the edge
  // become 0 and those past the far edge become size. The product is formed in long because it may
  // not fit an int.
  if (pixels <= 0 || resolution <= 0) return pixels <= 0 ? 0 : size;
  if (pixels >= resolution) return size;
  return static_cast<int>((static_cast<long>(pixels) * size + resolution - 1) / resolution);
}

// Characters on a terminal: the UTF-8 bytes that start one.
size_t shownWidth(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// At least one space follows even when the text fills or exceeds the width, so neighbouring
// columns never run together.
std::string padded(const std::string& text, size_t width) {
  const size_t w = shownWidth(text);
  return text + std::string(w < width ? width - w : 1, ' ');
}

// Owners name themselves, with any bytes: escaped, as ravelle --list does.
std::string program(const TopLevelWindow& w) {
  // Process id 0 stands for an owner without a known process, so no /proc lookup is tried and no
  // pid is shown. With an id, the window's own name goes first and the kernel's is the fallback.
  if (w.processId == 0) return w.program.empty() ? "-" : base::escapedForTerminal(w.program);
  const std::string name = w.program.empty() ? programName(w.processId) : w.program;
  return (name.empty() ? "?" : base::escapedForTerminal(name)) + " (pid " + std::to_string(w.processId) + ")";
}

std::string row(const TopLevelWindow& w, const platform::ScreenCaps& caps, size_t titleWidth) {
  // The mark takes three characters, the same as the blanks that open the heading in windowTable.
  std::string r = std::string(w.active ? "*  " : "   ") + padded(titleLiteral(w.caption), titleWidth) +
                  padded(pixelCorners(w), 20) + padded(metricCorners(w, caps), 20) + program(w);
  if (!w.state.empty()) r += "  " + w.state;
  return r + "\n";
}

std::string oneLine(const TopLevelWindow& w, const platform::ScreenCaps& caps) {
  std::string r = titleLiteral(w.caption) + "  PIXEL " + pixelCorners(w) + "  METRIC " + metricCorners(w, caps) +
                  "  " + program(w);
  if (!w.state.empty()) r += "  " + w.state;
  return r;
}

// The pointer leads into the list and holds only while the list is unchanged; null means no such
// window.
const TopLevelWindow* byId(const std::vector<TopLevelWindow>& list, platform::WindowId id) {
  for (const TopLevelWindow& w : list)
    if (w.id == id) return &w;
  return nullptr;
}

bool samePlace(const TopLevelWindow& a, const TopLevelWindow& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

std::string titleLiteral(const std::string& cp1252) {
  const bool writable = std::none_of(cp1252.begin(), cp1252.end(), [](char c) {
    // Through unsigned char, since a plain char may be signed and bytes from 0x80 up would then
    // pass as control characters.
    const auto b = static_cast<unsigned char>(c);
    return b == '"' || b < 0x20 || b == 0x7F;
  });
  if (writable) return "\"" + base::cp1252ToUtf8(cp1252) + "\"";
  std::string escaped;
  for (char c : cp1252) {
    const auto b = static_cast<unsigned char>(c);
    // Backslashes are doubled only in this form, where they introduce escapes; a title such as
    // C:\a without quotes or control characters is shown as it is.
    if (b == '"' || b == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (b < 0x20 || b == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      escaped += hex;
    } else {
      // Converting byte by byte is sound because each Windows-1252 character is a single byte.
      escaped += base::cp1252ToUtf8(std::string(1, c));
    }
  }
  return "\"" + escaped + "\" (no literal can hold it)";
}

// The second corner is position plus size, one past the last pixel: x 10 and width 100 give 110.
std::string pixelCorners(const TopLevelWindow& w) {
  return std::to_string(w.x) + "," + std::to_string(w.y) + "," + std::to_string(w.x + w.width) + "," +
         std::to_string(w.y + w.height);
}

std::string metricCorners(const TopLevelWindow& w, const platform::ScreenCaps& caps) {
  auto mx = [&](int x) { return std::to_string(toMillimetres(x, caps.horzSize, caps.horzRes)); };
  auto my = [&](int y) { return std::to_string(toMillimetres(y, caps.vertSize, caps.vertRes)); };
  return mx(w.x) + "," + my(w.y) + "," + mx(w.x + w.width) + "," + my(w.y + w.height);
}

std::string programName(uint32_t processId) {
  // The name may hold a newline itself: only the one the kernel ends it with goes.
  std::ifstream comm("/proc/" + std::to_string(processId) + "/comm", std::ios::binary);
  // If the process is gone, the file does not open and the name stays empty, which program() shows
  // as "?".
  std::string name(std::istreambuf_iterator<char>(comm), {});
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

std::string windowTable(const std::vector<TopLevelWindow>& windows, const std::string& activeCaption,
                        const platform::ScreenCaps& caps) {
  if (windows.empty()) return "No top-level windows.\nWINGETACTIVE gives " + titleLiteral(activeCaption) + "\n";
  // A literal of 12 characters, quotes included, asks for 14, which leaves two spaces. The widest
  // one sets the column, between 8 and kTitleColumn.
  size_t titleWidth = 8;
  for (const TopLevelWindow& w : windows)
    titleWidth = std::max(titleWidth, std::min(kTitleColumn, shownWidth(titleLiteral(w.caption)) + 2));
  std::string out = "   " + padded("TITLE", titleWidth) + padded("PIXEL x1,y1,x2,y2", 20) +
                    padded("METRIC x1,y1,x2,y2", 20) + "PROGRAM\n";
  for (const TopLevelWindow& w : windows) out += row(w, caps, titleWidth);
  return out + "WINGETACTIVE gives " + titleLiteral(activeCaption) + "\n";
}

// Windows are matched by id, so a changed caption is a renaming and not one window gone and
// another come. Lost windows come first, then new and changed ones in the order of `after`; the
// result is empty when nothing differs.
std::string windowChanges(const std::vector<TopLevelWindow>& before, const std::vector<TopLevelWindow>& after,
                          const std::string& activeBefore, const std::string& activeAfter,
                          const platform::ScreenCaps& caps, const std::string& when) {
  std::string out;
  for (const TopLevelWindow& w : before)
    if (!byId(after, w.id)) out += when + " - " + titleLiteral(w.caption) + " is gone\n";
  for (const TopLevelWindow& w : after) {
    const TopLevelWindow* old = byId(before, w.id);
    if (!old) {
      out += when + " + " + oneLine(w, caps) + "\n";
      continue;
    }
    if (old->caption != w.caption)
      out += when + " ~ " + titleLiteral(old->caption) + " is now " + titleLiteral(w.caption) + "\n";
    // Separate from the caption test, so a window both renamed and moved gives two lines.
    if (!samePlace(*old, w) || old->state != w.state)
      out += when + " ~ " + oneLine(w, caps) + "\n";
  }
  if (activeBefore != activeAfter) out += when + " * WINGETACTIVE gives " + titleLiteral(activeAfter) + "\n";
  return out;
}

}  // namespace authoring

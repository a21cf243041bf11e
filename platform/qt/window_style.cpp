#include "platform/qt/window_style.h"

#include <array>

#include "platform/platform.h"

namespace platform::qt {
namespace {

struct StyleHint {
  uint16_t bits;  // all of them must be set
  Qt::WindowFlags hints;
};

// WS_BORDER, WS_DLGFRAME (together WS_CAPTION) and WS_THICKFRAME each give a frame.
constexpr uint16_t kFrameBits = 0x0080 | 0x0040 | WS_HI_THICKFRAME;

constexpr std::array kStyleHints{
    StyleHint{WS_HI_CAPTION, Qt::WindowTitleHint},
    StyleHint{WS_HI_SYSMENU, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
    StyleHint{WS_HI_MINIMIZEBOX, Qt::WindowMinimizeButtonHint},
    StyleHint{WS_HI_MAXIMIZEBOX, Qt::WindowMaximizeButtonHint},
};

}  // namespace

WindowFrame frameForStyle(uint32_t style) {
  uint16_t high = static_cast<uint16_t>(style >> 16);
  const bool popup = high & WS_HI_POPUP;
  // An overlapped (non-popup) window always gets a caption on Windows.
  if (!popup) high |= WS_HI_CAPTION;
  WindowFrame frame;
  frame.resizable = high & WS_HI_THICKFRAME;
  frame.flags = Qt::Window | Qt::CustomizeWindowHint;
  for (const StyleHint& h : kStyleHints)
    if ((high & h.bits) == h.bits) frame.flags |= h.hints;
  if (popup && !(high & kFrameBits)) frame.flags = Qt::Window | Qt::FramelessWindowHint;
  return frame;
}

}  // namespace platform::qt

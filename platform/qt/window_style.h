#pragma once
// The main window's frame from the Windows style word (its high word, the
// WS_ bits a runtime image may carry), as Qt window flags.
#include <Qt>

#include <cstdint>

namespace platform::qt {

struct WindowFrame {
  Qt::WindowFlags flags;
  bool resizable = false;  // WS_THICKFRAME; otherwise the frame keeps its size
};

WindowFrame frameForStyle(uint32_t style);

}  // namespace platform::qt

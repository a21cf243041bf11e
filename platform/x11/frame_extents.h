#pragma once
// What the X server and the window manager say of a top-level window of the
// caller's, asked on a connection the caller has (Qt's own): where its client
// stands on the screen, and the frame the window manager put around it.
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace platform::x11 {

struct ScreenBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// What the window manager's frame adds on each side (_NET_FRAME_EXTENTS).
struct FrameExtents {
  uint32_t left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

// The window's place on the screen and its size; none when the server does
// not answer.
std::optional<ScreenBox> windowOnScreen(xcb_connection_t* connection, uint32_t window);

// _NET_FRAME_EXTENTS of the caller's own window: the window manager's word on
// its frame, where Qt's reckoning from the window tree can be no frame or
// half of one while the frame is set up.
class FrameExtentsProperty {
 public:
  explicit FrameExtentsProperty(xcb_connection_t* connection);

  // Whether the running window manager keeps the property (_NET_SUPPORTED).
  bool told() const { return supported_; }
  // The sides it told for the window; none while it has not.
  std::optional<FrameExtents> of(uint32_t window) const;
  // Whether an xcb event (as Qt's native event filter gets it) is a change
  // of the property.
  bool changedBy(const void* event) const;

 private:
  xcb_connection_t* connection_;
  uint32_t atom_ = 0;
  bool supported_ = false;
};

}  // namespace platform::x11

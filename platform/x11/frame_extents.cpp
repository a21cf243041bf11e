#include "platform/x11/frame_extents.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x11 {
namespace {

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
  const ReplyOf<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool windowManagerSupports(xcb_connection_t* c, xcb_atom_t hint) {
  if (hint == XCB_ATOM_NONE) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const ReplyOf<xcb_get_property_reply_t> p(
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atomNamed(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
                             nullptr),
      &std::free);
  if (!p || p->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p.get()));
  const int count = xcb_get_property_value_length(p.get()) / 4;
  return std::find(atoms, atoms + count, hint) != atoms + count;
}

}  // namespace

std::optional<ScreenBox> windowOnScreen(xcb_connection_t* c, uint32_t window) {
  if (!c) return std::nullopt;
  const ReplyOf<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                            &std::free);
  if (!g) return std::nullopt;
  const ReplyOf<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, g->root, 0, 0), nullptr), &std::free);
  if (!at) return std::nullopt;
  return ScreenBox{at->dst_x, at->dst_y, g->width, g->height};
}

FrameExtentsProperty::FrameExtentsProperty(xcb_connection_t* connection) : connection_(connection) {
  if (!connection_) return;
  atom_ = atomNamed(connection_, "_NET_FRAME_EXTENTS");
  supported_ = windowManagerSupports(connection_, atom_);
}

std::optional<FrameExtents> FrameExtentsProperty::of(uint32_t window) const {
  if (!supported_) return std::nullopt;
  const ReplyOf<xcb_get_property_reply_t> p(
      xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, atom_, XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
      &std::free);
  if (!p || p->format != 32 || xcb_get_property_value_length(p.get()) != 16) return std::nullopt;
  const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));  // left, right, top, bottom
  return FrameExtents{sides[0], sides[1], sides[2], sides[3]};
}

bool FrameExtentsProperty::changedBy(const void* event) const {
  const auto* e = static_cast<const xcb_generic_event_t*>(event);
  return atom_ != XCB_ATOM_NONE && (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
         static_cast<const xcb_property_notify_event_t*>(event)->atom == atom_;
}

}  // namespace platform::x11

#include "platform/x11/desktop_windows.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include "base/cp1252.h"
#include "platform/platform.h"

namespace platform::x11 {
namespace {

constexpr uint32_t kWmStateIconic = 3;  // ICCCM WM_STATE

}  // namespace

bool captionsEqual(const std::string& a, const std::string& b) { return base::equalIgnoringCase(a, b); }

std::unique_ptr<DesktopWindows> DesktopWindows::open(const char* displayName) {
  std::unique_ptr<xconn::XConnection> x = xconn::XConnection::open(displayName);
  if (!x) return nullptr;
  return std::unique_ptr<DesktopWindows>(new DesktopWindows(std::move(x)));
}

DesktopWindows::DesktopWindows(std::unique_ptr<xconn::XConnection> x) : x_(std::move(x)) {
  // The replies call fills ewmh_ and frees the cookies. The EWMH calls in the other methods read
  // their atoms from ewmh_, so this has to come first.
  xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x_->raw(), &ewmh_);
  xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr);
}

DesktopWindows::~DesktopWindows() {
  // The connection itself belongs to x_; wipe frees only the atom tables.
  xcb_ewmh_connection_wipe(&ewmh_);
}

void DesktopWindows::flush() {
  xcb_flush(x_->raw());
  // Nothing is selected on this connection: what comes is the errors of
  // requests on windows that went away meanwhile. Drop them.
  while (xcb_generic_event_t* e = xcb_poll_for_event(x_->raw())) free(e);
}

std::optional<ScreenMillimetres> DesktopWindows::screenMillimetres() const {
  const xcb_screen_t* screen = x_->screen();
  // A zero in either direction counts as no size, so both values are nonzero when a result is
  // returned.
  if (!screen || screen->width_in_millimeters == 0 || screen->height_in_millimeters == 0) return std::nullopt;
  return ScreenMillimetres{screen->width_in_millimeters, screen->height_in_millimeters};
}

// The root names a check window, and that window must carry the same property naming itself. The
// second read catches a property left on the root by a window manager that has ended, since its
// check window is gone. The server is asked at each call, so a window manager that starts or ends
// during the run is noticed.
bool DesktopWindows::hasWindowManager() {
  xcb_window_t check = XCB_NONE, again = XCB_NONE;
  if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, x_->root()), &check,
                                              nullptr))
    return false;
  return xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, check), &again,
                                                nullptr) &&
         again == check;
}

std::string DesktopWindows::windowManagerName() {
  xcb_window_t check = XCB_NONE;
  // hasWindowManager keeps the check window's id to itself, so it is read again here. If the
  // window manager ends in between, the name comes out empty.
  if (!hasWindowManager() ||
      !xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, x_->root()), &check,
                                              nullptr))
    return {};
  return caption(check);
}

bool DesktopWindows::exists(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(x_->raw(), xcb_get_window_attributes(x_->raw(), window), nullptr);
  // Only whether a reply came matters, so it can be freed before the test: the pointer is compared
  // afterwards, not followed. A window that is gone gives null, which free accepts.
  free(reply);
  return reply != nullptr;
}

bool DesktopWindows::isViewable(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(x_->raw(), xcb_get_window_attributes(x_->raw(), window), nullptr);
  // Override-redirect windows, such as menus and tooltips, bypass the window manager and do not
  // count even when they are on the screen.
  const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE && !reply->override_redirect;
  free(reply);
  return viewable;
}

bool DesktopWindows::isMaximized(xcb_window_t window) {
  xcb_ewmh_get_atoms_reply_t states{};
  if (!xcb_ewmh_get_wm_state_reply(&ewmh_, xcb_ewmh_get_wm_state(&ewmh_, window), &states, nullptr)) return false;
  const xcb_atom_t* begin = states.atoms;
  const xcb_atom_t* end = begin + states.atoms_len;
  const bool both = std::find(begin, end, ewmh_._NET_WM_STATE_MAXIMIZED_VERT) != end &&
                    std::find(begin, end, ewmh_._NET_WM_STATE_MAXIMIZED_HORZ) != end;
  xcb_ewmh_get_atoms_reply_wipe(&states);
  return both;
}

bool DesktopWindows::isIconic(xcb_window_t window) {
  std::optional<xconn::Property> state = x_->property(window, x_->atom("WM_STATE"));
  const std::vector<uint32_t> items = state ? state->items32() : std::vector<uint32_t>{};
  return !items.empty() && items[0] == kWmStateIconic;
}

std::optional<xcb_window_t> DesktopWindows::transientFor(xcb_window_t window) {
  std::optional<xconn::Property> p = x_->property(window, XCB_ATOM_WM_TRANSIENT_FOR);
  const std::vector<uint32_t> items = p ? p->items32() : std::vector<uint32_t>{};
  if (items.empty() || items[0] == XCB_NONE || items[0] == window) return std::nullopt;
  return static_cast<xcb_window_t>(items[0]);
}

std::vector<xcb_window_t> DesktopWindows::rootChildrenTopFirst() {
  std::vector<xcb_window_t> out;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x_->raw(), xcb_query_tree(x_->raw(), x_->root()), nullptr);
  if (!tree) return out;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  // The ids lie inside the reply's own memory, so they are copied out before it is freed.
  out.assign(children, children + xcb_query_tree_children_length(tree));
  free(tree);
  std::reverse(out.begin(), out.end());  // the server lists bottom first
  return out;
}

// Joins three sources: the window manager's list or the root's viewable children, then the windows
// this object hid, then those other programs marked. The hidden ones are added only when not yet
// present. find takes the first match, so a listed window wins over a hidden one with the same
// caption.
std::vector<xcb_window_t> DesktopWindows::topLevels() {
  const std::vector<xcb_window_t> children = rootChildrenTopFirst();
  std::vector<xcb_window_t> out;
  xcb_ewmh_get_windows_reply_t list{};
  // A window manager that does not publish the stacking list is handled like none at all: the
  // root's viewable children stand in, already top first.
  if (hasWindowManager() &&
      xcb_ewmh_get_client_list_stacking_reply(&ewmh_, xcb_ewmh_get_client_list_stacking(&ewmh_, x_->screenNumber()),
                                              &list, nullptr)) {
    out.assign(list.windows, list.windows + list.windows_len);
    xcb_ewmh_get_windows_reply_wipe(&list);
    std::reverse(out.begin(), out.end());  // _NET_CLIENT_LIST_STACKING is bottom to top
  } else {
    for (xcb_window_t w : children)
      if (isViewable(w)) out.push_back(w);
  }
  // Windows destroyed while hidden are forgotten here, before they could be reported. This costs
  // one round trip for each hidden window.
  std::erase_if(hidden_, [this](xcb_window_t w) { return !exists(w); });
  for (xcb_window_t w : hidden_)
    if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  for (xcb_window_t w : hiddenByOthers(children))
    if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  return out;
}

std::vector<xcb_window_t> DesktopWindows::hiddenByOthers(const std::vector<xcb_window_t>& children) {
  // A withdrawn window is a child of the root again, with the mark left by
  // whichever of the kit's programs hid it. All the asks go out before the
  // first answer is read.
  const xcb_atom_t mark = x_->atom(kHiddenMark);
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(children.size());
  // A single 32-bit item is enough, since the property's type already tells whether the mark is
  // there. A window without the mark answers with type None, not with an error.
  for (xcb_window_t w : children)
    cookies.push_back(xcb_get_property(x_->raw(), 0, w, mark, XCB_ATOM_CARDINAL, 0, 1));
  std::vector<xcb_window_t> out;
  for (size_t i = 0; i < children.size(); ++i) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x_->raw(), cookies[i], nullptr);
    // isViewable comes last so that its round trip is spent on marked windows only. A marked
    // window that is on the screen again is left out.
    if (reply && reply->type == XCB_ATOM_CARDINAL && !isViewable(children[i])) out.push_back(children[i]);
    free(reply);
  }
  return out;
}

bool DesktopWindows::isManaged(xcb_window_t window) {
  xcb_ewmh_get_windows_reply_t list{};
  // Without a published list no window counts as managed.
  if (!xcb_ewmh_get_client_list_reply(&ewmh_, xcb_ewmh_get_client_list(&ewmh_, x_->screenNumber()), &list, nullptr))
    return false;
  xcb_window_t* const end = list.windows + list.windows_len;
  // Worked out before the wipe, which frees the array that end points into.
  const bool listed = std::find(list.windows, end, window) != end;
  xcb_ewmh_get_windows_reply_wipe(&list);
  return listed;
}

// Prefers the UTF-8 _NET_WM_NAME and reads the older WM_NAME only when that is missing. A window
// without a name and one that is gone both give an empty string.
std::string DesktopWindows::caption(xcb_window_t window) {
  xcb_ewmh_get_utf8_strings_reply_t name{};
  if (xcb_ewmh_get_wm_name_reply(&ewmh_, xcb_ewmh_get_wm_name(&ewmh_, window), &name, nullptr)) {
    // The property's text has no terminating zero, so the length bounds the copy, and the copy is
    // made before the wipe frees the text.
    std::string utf8(name.strings, name.strings_len);
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return base::utf8ToCp1252(utf8);
  }
  std::optional<xconn::Property> wmName = x_->property(window, XCB_ATOM_WM_NAME);
  if (!wmName || wmName->format != 8) return {};
  // STRING is Latin-1; the ASCII part of COMPOUND_TEXT reads the same.
  const bool utf8 = wmName->type == ewmh_.UTF8_STRING;
  return base::utf8ToCp1252(utf8 ? wmName->bytes : xconn::latin1ToUtf8(wmName->bytes));
}

std::optional<uint32_t> DesktopWindows::processId(xcb_window_t window) {
  uint32_t pid = 0;
  if (!xcb_ewmh_get_wm_pid_reply(&ewmh_, xcb_ewmh_get_wm_pid(&ewmh_, window), &pid, nullptr)) return std::nullopt;
  return pid;
}

// The result is only an id: the window can go away before it is used, and the requests on it then
// fail with errors that flush drops.
std::optional<xcb_window_t> DesktopWindows::find(const std::string& wanted) {
  for (xcb_window_t w : topLevels())
    if (captionsEqual(caption(w), wanted)) return w;
  return std::nullopt;
}

// For a client of 400 x 300 without a border, its corner at 105, 130 on the root, and frame sides
// left 5, right 5, top 25, bottom 5, the result is 100, 105 with size 410 x 330.
std::optional<FrameGeometry> DesktopWindows::frameGeometry(xcb_window_t window) {
  xcb_connection_t* c = x_->raw();
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (!geometry) return std::nullopt;
  // The geometry's own x and y are relative to the parent, which is the frame once a window
  // manager has reparented the window. Translating the client's 0, 0 gives root coordinates.
  xcb_translate_coordinates_reply_t* origin =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x_->root(), 0, 0), nullptr);
  // The X border belongs to the outer frame, as a Windows frame does.
  const int border = geometry->border_width;
  // The translated point is the corner inside the border, so taking the border off reaches the
  // outer corner; each size counts the border twice, once per side.
  FrameGeometry g{(origin ? origin->dst_x : geometry->x) - border, (origin ? origin->dst_y : geometry->y) - border,
                  geometry->width + 2 * border, geometry->height + 2 * border};
  free(geometry);
  free(origin);
  xcb_ewmh_get_extents_reply_t extents{};
  // When no extents are given, the client with its border is taken as the whole frame.
  if (xcb_ewmh_get_frame_extents_reply(&ewmh_, xcb_ewmh_get_frame_extents(&ewmh_, window), &extents, nullptr)) {
    g.x -= static_cast<int>(extents.left);
    g.y -= static_cast<int>(extents.top);
    g.width += static_cast<int>(extents.left + extents.right);
    g.height += static_cast<int>(extents.top + extents.bottom);
  }
  return g;
}

void DesktopWindows::activate(xcb_window_t window) {
  if (hasWindowManager()) {
    // This is a request that the window manager may decline. The source type marks it as coming
    // from a pager-like tool acting for the user, not from the window's own program.
    xcb_ewmh_request_change_active_window(&ewmh_, x_->screenNumber(), window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                          XCB_CURRENT_TIME, activeWindow());
  } else {
    // With no window manager to do it, the window is raised and given the focus directly. X
    // refuses the focus to a window that is not viewable, so a hidden one has to be shown first.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x_->raw(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(x_->raw(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  }
  flush();
}

FrameExtents DesktopWindows::frameExtents(xcb_window_t window) {
  xcb_ewmh_get_extents_reply_t e{};
  // The window manager is checked first because the property can stay on a window after the one
  // that set it has ended. With zero sides, move takes the full size, less any X border, for the
  // client.
  if (!hasWindowManager() ||
      !xcb_ewmh_get_frame_extents_reply(&ewmh_, xcb_ewmh_get_frame_extents(&ewmh_, window), &e, nullptr))
    return {};
  return {e.left, e.right, e.top, e.bottom};
}

FrameExtents DesktopWindows::move(xcb_window_t window, int x, int y, int width, int height) {
  // MoveWindow takes the outer frame; X11 places the client inside it.
  const bool managed = hasWindowManager();
  const FrameExtents e = frameExtents(window);
  // X places a window by the outer corner of its own border; its size is
  // the inside.
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x_->raw(), xcb_get_geometry(x_->raw(), window), nullptr);
  const int border = g ? g->border_width : 0;
  free(g);
  // The reverse of frameGeometry: an outer 410 x 330 with sides 5, 5, 25, 5 and no border leaves a
  // client of 400 x 300. X rejects a size of zero, so a request smaller than the frame itself
  // becomes 1.
  const int clientW = std::max(1, width - static_cast<int>(e.left + e.right) - 2 * border);
  const int clientH = std::max(1, height - static_cast<int>(e.top + e.bottom) - 2 * border);
  // Has to be queued before the resize: the server takes one connection's requests in order, and
  // the window manager would otherwise still hold the window to its old fixed size.
  keepFixedSizeAt(window, clientW, clientH);
  if (managed) {
    // NorthWest gravity: x, y place the outer frame's corner, the size is the client's.
    const auto flags = static_cast<xcb_ewmh_moveresize_window_opt_flags_t>(
        XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y | XCB_EWMH_MOVERESIZE_WINDOW_WIDTH |
        XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    xcb_ewmh_request_moveresize_window(&ewmh_, x_->screenNumber(), window, XCB_GRAVITY_NORTH_WEST,
                                       XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags, static_cast<uint32_t>(x),
                                       static_cast<uint32_t>(y), static_cast<uint32_t>(clientW),
                                       static_cast<uint32_t>(clientH));
  } else {
    // The values must stand in the order of the mask's bits: x, y, width, height. A negative
    // position passes through the cast with its bits unchanged.
    const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(clientW),
                               static_cast<uint32_t>(clientH)};
    xcb_configure_window(x_->raw(), window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
  }
  flush();
  // These sides were read before the move. If the frame changes afterwards, the outer size differs
  // from the one asked for.
  return e;
}

// MoveWindow sized any window, a fixed frame too; a window manager keeps a
// window whose size hints say minimum = maximum at that size. Such a window
// gets hints for the new size first: it is sized, and stays fixed there for
// the user's mouse. (The kit's own windows take the new size as theirs.)
void DesktopWindows::keepFixedSizeAt(xcb_window_t window, int clientWidth, int clientHeight) {
  constexpr uint32_t kMinSize = 16, kMaxSize = 32;  // PMinSize, PMaxSize
  constexpr size_t kMin = 5, kMax = 7;               // their fields in WM_NORMAL_HINTS
  std::optional<xconn::Property> p = x_->property(window, XCB_ATOM_WM_NORMAL_HINTS);
  if (!p || p->format != 32) return;
  std::vector<uint32_t> hints = p->items32();
  // At least 9 words are needed, as the maximum height is at index 8. Both flags (16 | 32 = 48)
  // must be set, since the size fields mean nothing without them.
  if (hints.size() < kMax + 2 || (hints[0] & (kMinSize | kMaxSize)) != (kMinSize | kMaxSize)) return;
  if (hints[kMin] != hints[kMax] || hints[kMin + 1] != hints[kMax + 1]) return;  // a sizing frame: nothing to do
  hints[kMin] = hints[kMax] = static_cast<uint32_t>(clientWidth);
  hints[kMin + 1] = hints[kMax + 1] = static_cast<uint32_t>(clientHeight);
  // The whole property is written back, so hints other than the two sizes keep their values.
  xcb_change_property(x_->raw(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      static_cast<uint32_t>(hints.size()), hints.data());
}

void DesktopWindows::setCaption(xcb_window_t window, const std::string& caption) {
  const std::string utf8 = base::cp1252ToUtf8(caption);
  // The EWMH names take UTF-8, while the older properties of type STRING take Latin-1 for programs
  // that read only those. A character such as the euro sign, which Windows-1252 has and Latin-1
  // lacks, is exact only in the first form.
  const std::string latin1 = xconn::utf8ToLatin1(utf8);
  xcb_ewmh_set_wm_name(&ewmh_, window, static_cast<uint32_t>(utf8.size()), utf8.data());
  xcb_ewmh_set_wm_icon_name(&ewmh_, window, static_cast<uint32_t>(utf8.size()), utf8.data());
  for (xcb_atom_t property : {XCB_ATOM_WM_NAME, XCB_ATOM_WM_ICON_NAME})
    xcb_change_property(x_->raw(), XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(latin1.size()), latin1.data());
  flush();
}

void DesktopWindows::markWaiting(xcb_window_t window, bool waits) {
  const uint32_t value = waits ? 1 : 0;
  xcb_change_property(x_->raw(), XCB_PROP_MODE_REPLACE, window, x_->atom("_TAVIX_WAITING"), XCB_ATOM_CARDINAL, 32, 1,
                      &value);
  flush();
}

void DesktopWindows::withdraw(xcb_window_t window) {
  // ICCCM 4.1.4: unmap, and tell the window manager with a synthetic
  // UnmapNotify so that it lets go of the window.
  xcb_unmap_window(x_->raw(), window);
  xcb_unmap_notify_event_t notify{};
  notify.response_type = XCB_UNMAP_NOTIFY;
  notify.event = x_->root();
  notify.window = window;
  // Sent to the root with the substructure masks, because that is where a window manager listens;
  // the event itself names the window concerned.
  xcb_send_event(x_->raw(), 0, x_->root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&notify));
  // The mark lets the kit's other programs find it too, as FindWindow
  // finds hidden windows.
  const uint32_t hiddenBy = static_cast<uint32_t>(getpid());
  // The property stays on the window after this program ends, which hidden_ does not.
  // hiddenByOthers looks at its type only, not at the process id in it.
  xcb_change_property(x_->raw(), XCB_PROP_MODE_REPLACE, window, x_->atom(kHiddenMark), XCB_ATOM_CARDINAL, 32, 1,
                      &hiddenBy);
  // Hiding a window twice leaves one entry, at its first place in the order.
  if (std::find(hidden_.begin(), hidden_.end(), window) == hidden_.end()) hidden_.push_back(window);
}

// Undoes both records of withdraw, whichever program hid the window: deleting a property that is
// not there is no error, and neither is erasing an id that hidden_ lacks. Nothing is sent until
// the caller flushes.
void DesktopWindows::map(xcb_window_t window) {
  xcb_delete_property(x_->raw(), window, x_->atom(kHiddenMark));
  xcb_map_window(x_->raw(), window);
  std::erase(hidden_, window);
}

void DesktopWindows::sendMessage(xcb_window_t destination, xcb_window_t window, const char* type, uint32_t data0,
                                 uint32_t data1) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  // The window the message is about, which is not the destination when the message goes to the
  // root for the window manager.
  message.window = window;
  message.type = x_->atom(type);
  message.data.data32[0] = data0;
  message.data.data32[1] = data1;
  // To the root: for the window manager (ICCCM 4.1.4); else to the window itself.
  const uint32_t mask = destination == x_->root()
                            ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                            : XCB_EVENT_MASK_NO_EVENT;
  xcb_send_event(x_->raw(), 0, destination, mask, reinterpret_cast<const char*>(&message));
}

void DesktopWindows::iconify(xcb_window_t window) {
  sendMessage(x_->root(), window, "WM_CHANGE_STATE", kWmStateIconic);
}

void DesktopWindows::setMaximized(xcb_window_t window, bool on) {
  // One request carries both directions, so the window is not left maximized in only one of them
  // in between. It is addressed to the window manager and has no effect when none runs.
  xcb_ewmh_request_change_wm_state(&ewmh_, x_->screenNumber(), window,
                                   on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                   ewmh_._NET_WM_STATE_MAXIMIZED_VERT, ewmh_._NET_WM_STATE_MAXIMIZED_HORZ,
                                   XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
}

// The showing cases map the window first. A withdrawn window is not managed, and the window
// manager takes it up again only when it is mapped; a request to iconify or maximize it before
// that could be ignored. The helpers only queue their requests, and the flush at the end sends
// them together in this order.
void DesktopWindows::show(xcb_window_t window, int showCommand) {
  switch (showCommand) {
    case SW_HIDE:
      withdraw(window);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      map(window);
      iconify(window);
      break;
    case SW_SHOWMAXIMIZED:
      map(window);
      setMaximized(window, true);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      map(window);  // mapping an iconic window restores it (ICCCM 4.1.4)
      setMaximized(window, false);
      break;
    default:  // SW_SHOW and the other showing commands
      // The maximized state is left as it is, unlike in the cases above.
      map(window);
      break;
  }
  flush();
}

xcb_window_t DesktopWindows::activeWindow() {
  xcb_window_t active = XCB_NONE;
  // XCB_NONE stands both for a failed query and for a window manager that reports no active
  // window.
  if (!xcb_ewmh_get_active_window_reply(&ewmh_, xcb_ewmh_get_active_window(&ewmh_, x_->screenNumber()), &active,
                                        nullptr))
    return XCB_NONE;
  return active;
}

std::string DesktopWindows::activeCaption() {
  const xcb_window_t active = activeTopLevel();
  return active == XCB_NONE ? std::string() : caption(active);
}

xcb_window_t DesktopWindows::activeTopLevel() {
  if (hasWindowManager()) return activeWindow();
  // No window manager: the top-level window holding the input focus.
  xcb_connection_t* c = x_->raw();
  xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  xcb_window_t w = focus ? focus->focus : XCB_NONE;
  free(focus);
  while (w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != x_->root()) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree) return XCB_NONE;
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (parent == x_->root()) return w;
    w = parent;
  }
  return XCB_NONE;
}

// False means that the window was already gone. True means only that the request was made: a
// program asked to close may first put a question to the user, or stay open.
bool DesktopWindows::close(xcb_window_t window) {
  if (!exists(window)) return false;
  if (hasWindowManager()) {
    xcb_ewmh_request_close_window(&ewmh_, x_->screenNumber(), window, XCB_CURRENT_TIME,
                                  XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    flush();
    return true;
  }
  // Without a window manager: ask politely when the window takes
  // WM_DELETE_WINDOW, else end its connection, as a window closed by the
  // system would end.
  const xcb_atom_t deleteWindow = x_->atom("WM_DELETE_WINDOW");
  std::optional<xconn::Property> protocols = x_->property(window, x_->atom("WM_PROTOCOLS"));
  // A window without WM_PROTOCOLS gives an empty list and so takes the path that ends its
  // connection.
  const std::vector<uint32_t> list = protocols ? protocols->items32() : std::vector<uint32_t>{};
  if (std::find(list.begin(), list.end(), deleteWindow) != list.end()) {
    sendMessage(window, window, "WM_PROTOCOLS", deleteWindow, XCB_CURRENT_TIME);
  } else {
    // This ends the program's whole X connection, so its other windows on that connection normally
    // go too.
    xcb_kill_client(x_->raw(), window);
  }
  flush();
  return true;
}

void DesktopWindows::sync() {
  xcb_connection_t* c = x_->raw();
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace platform::x11

#pragma once
// Whether a mouse button is held down right now, as the display server sees
// it (not as far as the event queue has come). A window activated by a
// click learns so before the click itself arrives.
namespace icon::edit {

// False where the display cannot tell (no X11 connection).
bool mouseButtonHeldNow();

}  // namespace icon::edit

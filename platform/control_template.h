#pragma once
// Dialog templates as data, in dialog units, as a resource script lays them
// out: each control's kind, id, place and text. platform/qt makes widgets of
// them; the tables themselves need no GUI.
#include <span>

namespace platform {

inline constexpr int kNoControlId = -1;  // a control nobody asks for again

struct ControlTemplate {
  enum class Kind {
    Static,   // text that wraps at its width
    Label,    // one line of text
    Title,    // one line of text, centred
    Edit,
    ListBox,
    DefaultButton,
    Button,
    RadioButton,  // the radio buttons of one dialog exclude each other
    GroupBox,     // a frame with a title, made before the controls inside it
  };
  Kind kind;
  int id;
  int x, y, width, height;
  const char* text;  // UTF-8; empty when set at run time
};

struct DialogTemplate {
  int x, y, width, height;
  std::span<const ControlTemplate> controls;
};

}  // namespace platform

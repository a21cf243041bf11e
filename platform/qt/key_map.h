#pragma once
// Qt key events in the terms of a Windows window procedure: the virtual-key
// code of WM_KEYDOWN and the Windows-1252 character of WM_CHAR.
#include <QKeyEvent>

#include <optional>

namespace platform::qt {

// The virtual-key code of a Qt key (US layout for the punctuation keys);
// none for keys Windows has no code for.
std::optional<unsigned> virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// What a key press means to the window procedure.
struct KeyMeaning {
  bool systemKey = false;               // Alt combinations and F10: never seen
  bool controlBreak = false;            // Ctrl+Break (VK_CANCEL)
  std::optional<unsigned> virtualKey;   // WM_KEYDOWN
  std::optional<unsigned char> character;  // WM_CHAR
};

KeyMeaning interpretKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, quint32 nativeKeysym = 0);
inline KeyMeaning interpretKey(const QKeyEvent& e) {
  return interpretKey(e.key(), e.modifiers(), e.text(), e.nativeVirtualKey());
}

}  // namespace platform::qt

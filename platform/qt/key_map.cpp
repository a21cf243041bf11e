/*
 * Turns one Qt key press into up to two answers, a virtual-key code and a character byte, worked
 * out separately so that either can be missing. interpretKey first picks out system keys and
 * breaks, which end the matter early, then asks virtualKeyFor and characterFor about the rest.
 * Both search small constant tables by Qt key and compute contiguous runs such as the letters by
 * arithmetic. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "platform/qt/key_map.h"

#include <array>

#include "base/cp1252.h"
#include "platform/platform.h"

namespace platform::qt {
namespace {

constexpr quint32 kKeysymBreak = 0xFF6B;  // X11 XK_Break: Ctrl+Pause on PC keyboards

struct KeyCode {
  int qtKey;
  // A virtual-key code in the first two tables, a character code in the last two.
  unsigned vk;
};

// Keys with one virtual-key code whatever the modifiers. The shifted
// punctuation and digit keys map to their unshifted key's code, as on a US
// keyboard, since Windows reports keys, not the symbols on them.
constexpr std::array kKeyTable{
    KeyCode{Qt::Key_Cancel, VK_CANCEL}, KeyCode{Qt::Key_Backspace, 8},   KeyCode{Qt::Key_Tab, 9},
    KeyCode{Qt::Key_Backtab, 9},        KeyCode{Qt::Key_Clear, 12},      KeyCode{Qt::Key_Return, 13},
    KeyCode{Qt::Key_Enter, 13},         KeyCode{Qt::Key_Shift, 16},      KeyCode{Qt::Key_Control, 17},
    KeyCode{Qt::Key_Alt, 18},           KeyCode{Qt::Key_Pause, 19},      KeyCode{Qt::Key_CapsLock, 20},
    KeyCode{Qt::Key_Escape, 27},        KeyCode{Qt::Key_Space, 32},      KeyCode{Qt::Key_PageUp, 33},
    KeyCode{Qt::Key_PageDown, 34},      KeyCode{Qt::Key_End, 35},        KeyCode{Qt::Key_Home, 36},
    KeyCode{Qt::Key_Left, 37},          KeyCode{Qt::Key_Up, 38},         KeyCode{Qt::Key_Right, 39},
    KeyCode{Qt::Key_Down, 40},          KeyCode{Qt::Key_Select, 41},     KeyCode{Qt::Key_Execute, 43},
    KeyCode{Qt::Key_Print, 44},         KeyCode{Qt::Key_Insert, 45},     KeyCode{Qt::Key_Delete, 46},
    KeyCode{Qt::Key_Help, 47},          KeyCode{Qt::Key_NumLock, 144},   KeyCode{Qt::Key_ScrollLock, 145},
    KeyCode{Qt::Key_Exclam, '1'},       KeyCode{Qt::Key_At, '2'},        KeyCode{Qt::Key_NumberSign, '3'},
    KeyCode{Qt::Key_Dollar, '4'},       KeyCode{Qt::Key_Percent, '5'},   KeyCode{Qt::Key_AsciiCircum, '6'},
    KeyCode{Qt::Key_Ampersand, '7'},    KeyCode{Qt::Key_Asterisk, '8'},  KeyCode{Qt::Key_ParenLeft, '9'},
    KeyCode{Qt::Key_ParenRight, '0'},   KeyCode{Qt::Key_Semicolon, 186}, KeyCode{Qt::Key_Colon, 186},
    KeyCode{Qt::Key_Equal, 187},        KeyCode{Qt::Key_Plus, 187},      KeyCode{Qt::Key_Comma, 188},
    KeyCode{Qt::Key_Less, 188},         KeyCode{Qt::Key_Minus, 189},     KeyCode{Qt::Key_Underscore, 189},
    KeyCode{Qt::Key_Period, 190},       KeyCode{Qt::Key_Greater, 190},   KeyCode{Qt::Key_Slash, 191},
    KeyCode{Qt::Key_Question, 191},     KeyCode{Qt::Key_QuoteLeft, 192}, KeyCode{Qt::Key_AsciiTilde, 192},
    KeyCode{Qt::Key_BracketLeft, 219},  KeyCode{Qt::Key_BraceLeft, 219}, KeyCode{Qt::Key_Backslash, 220},
    KeyCode{Qt::Key_Bar, 220},          KeyCode{Qt::Key_BracketRight, 221}, KeyCode{Qt::Key_BraceRight, 221},
    KeyCode{Qt::Key_Apostrophe, 222},   KeyCode{Qt::Key_QuoteDbl, 222},
};

// The keypad's own codes (Num Lock on); with Num Lock off the keypad sends
// the navigation keys, which the table above covers.
constexpr std::array kKeypadTable{
    KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},   KeyCode{Qt::Key_Comma, 108},
    KeyCode{Qt::Key_Minus, 109},    KeyCode{Qt::Key_Period, 110}, KeyCode{Qt::Key_Slash, 111},
};

// Keys whose WM_CHAR is a control character.
constexpr std::array kCharacterKeys{
    KeyCode{Qt::Key_Backspace, 8}, KeyCode{Qt::Key_Tab, 9},     KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Return, 13},   KeyCode{Qt::Key_Enter, 13},  KeyCode{Qt::Key_Escape, 27},
};

// Ctrl with a key: the control characters Windows makes.
constexpr std::array kControlCharacters{
    KeyCode{Qt::Key_BracketLeft, 27}, KeyCode{Qt::Key_Backslash, 28}, KeyCode{Qt::Key_BracketRight, 29},
    KeyCode{Qt::Key_Return, 10},      KeyCode{Qt::Key_Enter, 10},     KeyCode{Qt::Key_Backspace, 127},
    KeyCode{Qt::Key_Space, 32},
};

// Returns the first row that matches, so a second row for the same key would have no effect.
// Callers use the empty result to fall through to their next rule.
template <size_t N>
std::optional<unsigned> lookUp(const std::array<KeyCode, N>& table, int qtKey) {
  for (const KeyCode& k : table)
    if (k.qtKey == qtKey) return k.vk;
  return std::nullopt;
}

// With Ctrl held the text is ignored and only the key decides: Ctrl+C gives 3, Ctrl+Return 10,
// Ctrl+1 nothing. Without Ctrl, Return gives 13 and printable keys go by their text.
std::optional<unsigned char> characterFor(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (modifiers & Qt::ControlModifier) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<unsigned char>(qtKey - Qt::Key_A + 1);
    if (auto c = lookUp(kControlCharacters, qtKey)) return static_cast<unsigned char>(*c);
    return std::nullopt;
  }
  // Must come before the text test, which drops codes below 32 and would lose Tab, Return and the
  // others.
  if (auto c = lookUp(kCharacterKeys, qtKey)) return static_cast<unsigned char>(*c);
  const QList<uint> codePoints = text.toUcs4();
  // Counted in code points, so a surrogate pair is one character here, not two. Keys that type
  // nothing, such as the arrows, have empty text and stop at the size test before the first
  // element is read.
  if (codePoints.size() != 1 || codePoints[0] < 32 || codePoints[0] == 127) return std::nullopt;
  const int byte = base::unicodeToCp1252(static_cast<char32_t>(codePoints[0]));
  // A negative result means the character has no byte in the code page; the key press can still
  // carry a virtual-key code.
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

}  // namespace

std::optional<unsigned> virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
  // The keypad is tried first because its keys share Qt codes with the main keys: keypad * is 106,
  // while the general table would give the code of '8', 56. Keypad keys without a row here, such
  // as Enter, fall through to the rules below.
  if (modifiers & Qt::KeypadModifier) {
    // Keypad 5 gives 96 + 5 = 101; the 5 of the main row gives 53.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96u + static_cast<unsigned>(qtKey - Qt::Key_0);
    if (auto vk = lookUp(kKeypadTable, qtKey)) return vk;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<unsigned>(qtKey);        // 65..90
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<unsigned>(qtKey);        // 48..57
  // F1 is 112 and F24 is 135.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112u + static_cast<unsigned>(qtKey - Qt::Key_F1);
  return lookUp(kKeyTable, qtKey);
}

KeyMeaning interpretKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, quint32 nativeKeysym) {
  KeyMeaning m;
  // Tested before anything else, so Alt with Ctrl+Pause is still a system key and not a break. The
  // other fields stay empty.
  if ((modifiers & Qt::AltModifier) || qtKey == Qt::Key_Alt || qtKey == Qt::Key_F10) {
    m.systemKey = true;
    return m;
  }
  const bool ctrlPause = qtKey == Qt::Key_Pause && (modifiers & Qt::ControlModifier);
  // Has to precede the table lookup, which would report Ctrl+Pause as plain Pause, 19. The default
  // keysym of 0 never matches.
  if (ctrlPause || qtKey == Qt::Key_Cancel || nativeKeysym == kKeysymBreak) {
    m.controlBreak = true;
    m.virtualKey = VK_CANCEL;
    return m;
  }
  m.virtualKey = virtualKeyFor(qtKey, modifiers);
  m.character = characterFor(qtKey, modifiers, text);
  return m;
}

}  // namespace platform::qt
